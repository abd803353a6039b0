# What the advertising and analytics services know the game by: one set for iOS and one for every other
# system, as in TESSARYN_IOS_BANNER_ID and TESSARYN_OTHER_BANNER_ID. The game's own clients need none.

foreach(system IN ITEMS IOS OTHER)
  set(TESSARYN_${system}_AD_APP_ID "" CACHE STRING "The advertising app id")
  set(TESSARYN_${system}_BANNER_ID "" CACHE STRING "The banner's ad unit id")
  set(TESSARYN_${system}_INTERSTITIAL_ID "" CACHE STRING "The interstitial's ad unit id")
  set(TESSARYN_${system}_REWARDED_ID "" CACHE STRING "The rewarded video's ad unit id")
  set(TESSARYN_${system}_PUBLISHER_ID "" CACHE STRING "The publisher id, for the consent request")
  set(TESSARYN_${system}_PRIVACY_ADDRESS "" CACHE STRING "The privacy policy's page, for the consent request")
  set(TESSARYN_${system}_ANALYTICS_KEY "" CACHE STRING "The analytics game key")
  set(TESSARYN_${system}_ANALYTICS_SECRET "" CACHE STRING "The analytics secret key")
endforeach()

configure_file(src/ads/ad_identifiers.h.in "${TESSARYN_GENERATED_DIR}/settings/ad_identifiers.h" @ONLY)
