# Sources of game/help.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HowToPlay.cpp
)
