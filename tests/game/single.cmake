# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/single_mystery_cards.cpp
  game/single_mystery_render.cpp
  game/single_round_render.cpp
  game/final_round_render.cpp
  game/final_widgets_test.cpp
  game/single_round_rules.cpp
  game/single_data_file_test.cpp
  game/single_data_record_test.cpp
  game/review_single_banking.cpp
  game/boosters_color_test.cpp
  game/boosters_render_test.cpp
  game/boosters_scene_test.cpp
  game/boosters_wheel_test.cpp
)
