# The Debian packages that each script needs, and a function that installs the missing ones.
# shellcheck shell=bash disable=SC2034

game_packages=(
    g++ cmake ninja-build pkg-config ca-certificates
    libsdl2-dev libgles-dev libegl1 libgl1-mesa-dri libopenal-dev libglm-dev libtinygltf-dev
    libstb-dev libsqlite3-dev libcurl4-openssl-dev libxml2-dev nlohmann-json3-dev libfmt-dev
    libspdlog-dev libicu-dev
)
test_packages=(
    "${game_packages[@]}"
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev clang-format ccache
    xvfb xauth xdotool x11-apps imagemagick sqlite3 python3
)
fuzz_packages=("${game_packages[@]}" clang-19 libclang-rt-19-dev)
# With blender too for the steps that model or render.
content_packages=(
    python3-numpy python3-scipy python3-pil python3-freetype librsvg2-bin pngquant
    fonts-averia-serif-gwf fonts-lxgw-wenkai vorbis-tools fluidsynth fluid-soundfont-gm
    python3-mido ffmpeg sox
)

require_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Make sure that the equivalents of these are installed:" >&2
        echo "  $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    [[ ${#missing[@]} -gt 0 ]] || return 0
    [[ $EUID -eq 0 ]] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
