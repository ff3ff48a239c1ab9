find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

# Only the platform layer may use these.
pkg_check_modules(DEVICE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 openal sqlite3 stb tinygltf libxml-2.0 icu-uc)
# Only its header: the platform loads libcurl when the game first goes online.
pkg_check_modules(CURL REQUIRED libcurl)
