# What a build chooses. The code sees these as BuildSettings::OfThisBuild().
set(FANGROVE_RELEASE 5 CACHE STRING
    "Release, 0 to 9: odd ones are Pro, even ones Lite; 2 and 3 are Chinese")

set(FANGROVE_ID_LITE "org.fangrove.lite" CACHE STRING "Application identifier: English, Lite")
set(FANGROVE_ID_PRO "org.fangrove.pro" CACHE STRING "Application identifier: English, Pro")
set(FANGROVE_ID_CHINESE_LITE "org.fangrove.zh.lite" CACHE STRING
    "Application identifier: Chinese, Lite")
set(FANGROVE_ID_CHINESE_PRO "org.fangrove.zh.pro" CACHE STRING
    "Application identifier: Chinese, Pro")
set(FANGROVE_CHINESE_PREFIX "grp.org.fangrove.zh." CACHE STRING
    "Start of the Chinese releases' leaderboard and achievement ids")

# With an address left empty, the game never calls on that service.
set(FANGROVE_PRICE_SERVER "" CACHE STRING "Base address of the price server")
set(FANGROVE_METRICS_SERVER "" CACHE STRING
    "Base address of the metrics server with its path, usually /app/qv.public/metrics2")
set(FANGROVE_LIKE_PAGE "" CACHE STRING "The page that the main menu's like button opens")
set(FANGROVE_FACEBOOK_SITE "" CACHE STRING "Base address of the Facebook login pages")
set(FANGROVE_FACEBOOK_GRAPH_API "" CACHE STRING "Base address of the Graph API")
set(FANGROVE_FACEBOOK_APP_ID "" CACHE STRING "The game's Facebook application id")
set(FANGROVE_FACEBOOK_COOKIE_DOMAIN "" CACHE STRING "Domain of the login's cookies that name none")

if(NOT FANGROVE_RELEASE MATCHES "^[0-9]$")
    message(FATAL_ERROR
        "FANGROVE_RELEASE must be a release number from 0 to 9, not \"${FANGROVE_RELEASE}\". "
        "Odd releases are Pro and even ones Lite; 2 and 3 are Chinese.")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/configured_settings.h.in
    ${PROJECT_BINARY_DIR}/generated/configured_settings.h @ONLY)
