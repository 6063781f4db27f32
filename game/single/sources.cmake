# Sources of game/single.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SingleModeStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SinglePlayerData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SinglePlayerDisplays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SinglePlayerScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SinglePlayerSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterLamps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostersScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostersSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleFinalWheelScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleFinalWheelSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoxUIScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GiftCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresentsRoomSceneScript.cpp
)
