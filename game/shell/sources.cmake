# Sources of game/shell.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DialogScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JackpotUIScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainSceneScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessagePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyLedUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerNotices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopUpUIScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartUpLoadingScene.cpp
)
