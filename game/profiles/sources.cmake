# Sources of game/profiles.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AllPlayersPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Avatar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvatarButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvatarPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvatarsAtlas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvatarsUIScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreateProfilePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreateProfilesScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreateProfilesSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyPlayerData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyProfilesPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameProfiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Nicknames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerUIScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayersSelectionLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayersSelectionScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleAvatarButton.cpp
)
