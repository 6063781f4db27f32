# Sources of game/ads.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdOverlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopAdUnitSdk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopAds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopPlacementSdk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterstitialAds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPolicyPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoRewardedAds.cpp
)
