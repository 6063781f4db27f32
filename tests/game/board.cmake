# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/keyboard_physical_test.cpp
  game/keyboard_render_test.cpp
  game/keyboard_showing_test.cpp
  game/keyboard_slide_test.cpp
)
