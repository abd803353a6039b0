# The web pages that the main menu's links open. A link whose address is left empty opens nothing.

set(TESSARYN_GOOGLE_PLAY_ADDRESS "" CACHE STRING "The game's store page on Android")
set(TESSARYN_APP_STORE_ADDRESS "" CACHE STRING "The game's store page on every other system")
set(TESSARYN_FACEBOOK_ADDRESS "" CACHE STRING "The maker's page on Facebook")
set(TESSARYN_TWITTER_ADDRESS "" CACHE STRING "The maker's page on Twitter")

configure_file(src/screens/menu/web_addresses.h.in "${TESSARYN_GENERATED_DIR}/settings/web_addresses.h" @ONLY)
