#!/usr/bin/env bash
# Installs the game from a build folder, starts it on the current X display and plays it with
# xdotool; then takes away the things that it needs, one at a time.
set -euo pipefail

work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/prefix" >/dev/null
fangrove=$work/prefix/bin/fangrove
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

fail() {
    echo "Window test failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
}

# Waits up to a minute for a command to succeed.
await() {
    for _ in $(seq 600); do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    fail "never saw: $*"
}

in_scene() { [[ $(grep -h 'Loading scene' "$work"/data/*/fangrove.log | tail -n 1) == *" $1" ]]; }
saved() { sqlite3 "$work"/data/*/prefs.db "SELECT value FROM prefs WHERE key = '$1'"; }
has_saved() { [[ $(saved "$1") == "$2" ]]; }
has_ended() { ! kill -0 "$game"; }

is_showing() {
    (($(xwd -silent -id "$window" | convert xwd:- -format %k info:) > 5000))
}

# A screen takes touches from the moment that it begins to fade in.
await_scene() {
    await in_scene "$1"
    sleep 1
    await is_showing
}

# The press and the release arrive together, within one frame.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

start() {
    rm -f "$work"/data/*/fangrove.log
    "$fangrove" 2>"$work/stderr" &
    game=$!
    await xdotool search --onlyvisible --pid $game >/dev/null
    window=$(xdotool search --onlyvisible --pid $game)
    xdotool windowfocus "$window"
}

quit_from_menu() {
    await_scene MainMenu
    xdotool key Escape
    await has_ended
    wait $game || fail "the game ended with status $?"
}

expect_refusal() {
    local message=$1
    shift
    "$@" 2>"$work/stderr" && fail "it ran without $message"
    [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q "$message" "$work/stderr" ||
        fail "no single line about $message"
}

start
[[ $(xdotool getwindowgeometry "$window") == *960x640* ]] || fail "the window is not 960x640"
await_scene MainMenu
await has_saved HoldSplashScreen 0
click 795 580
await_scene Story
kill $game
wait $game || fail "the game did not close cleanly"
[[ ! -s $work/stderr ]] || fail "it complained on a first start"

# With the story and the introduction seen, Play leads to the map, here in a letterboxed window.
sqlite3 "$work"/data/*/prefs.db "REPLACE INTO prefs VALUES
    ('HasShownStoryFlag', 1), ('HasShownIntroFlag', 1)"
start
await_scene MainMenu
xdotool windowsize "$window" 1200 640
sleep 1
click 915 580
await_scene LevelSelect
click 340 130
await_scene NorthAmerica
xdotool mousemove --window "$window" 600 300 mousedown 1
await has_saved SnakeBiteCount 1
xdotool mouseup 1
kill $game
wait $game || fail "the game did not close cleanly"
[[ ! -s $work/stderr ]] || fail "it complained in a level"

save=$(echo "$work"/data/*/prefs.db)
echo "not a database" >"$save"
ALSOFT_DRIVERS=none start
quit_from_menu
grep -q "damaged" "$work/stderr" || fail "no word of the damaged save"
[[ $(grep -c "No audio device" "$work/stderr") == 1 ]] || fail "no single word of the missing audio"
grep -q "not a database" "$work"/data/*/prefs.damaged-1.db || fail "the damaged save is lost"

expect_refusal display env -u DISPLAY XDG_RUNTIME_DIR="$work" "$fangrove"
expect_refusal OpenGL env SDL_VIDEODRIVER=dummy "$fangrove"
rm -r "$work/prefix/share/fangrove"
expect_refusal assets "$fangrove"
echo "The installed game plays in a real window."
