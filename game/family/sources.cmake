# Sources of game/family.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FamilyFinalWheelScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyFinalWheelSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyGameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyModeScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyModeSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyModeStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeaderboardUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectPlayersScene.cpp
)
