# Sources of game/shell.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainSceneScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyGamesScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartUpLoadingScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatisticsScene.cpp
)
