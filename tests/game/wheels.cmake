# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/swipe_hint_test.cpp
  game/swipe_input_test.cpp
  game/swipe_setting_test.cpp
  game/wheel_layout_test.cpp
  game/wheel_physics_test.cpp
  game/wheel_render_test.cpp
  game/wheel_sector_index_test.cpp
  game/wheel_spin_def_test.cpp
  game/wheel_spin_test.cpp
)
