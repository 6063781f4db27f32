# The match simulator: a board, a wheel and the turn rules of a game between two
# computer players, on the shared round rules of core.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MatrixEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VortanaEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelEngine.cpp
)
