# Sources of game/board.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardSpeech.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Matrix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatrixPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Move.cpp
)
