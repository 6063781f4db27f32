# Sources of game/testbed.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardAndWheelPlayground.cpp
)
