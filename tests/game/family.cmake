# Test sources of the family game.
list(APPEND VORTANA_TEST_SOURCES
  game/family_data_test.cpp
  game/family_final_test.cpp
  game/family_leaderboard_test.cpp
  game/family_render_test.cpp
  game/family_selection_test.cpp
)
