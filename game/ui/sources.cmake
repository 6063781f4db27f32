# Sources of game/ui.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Accessibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Celebration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChasingLights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JackpotUIScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LedScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessagePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModalLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyLedUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutcomeBanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerNotices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopUpUIScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Statistics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Timer.cpp
)
