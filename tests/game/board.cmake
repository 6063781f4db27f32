# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/board_matrix_test.cpp
  game/board_panel_test.cpp
  game/board_render_test.cpp
  game/keyboard_physical_test.cpp
  game/keyboard_render_test.cpp
  game/keyboard_showing_test.cpp
  game/keyboard_slide_test.cpp
)
