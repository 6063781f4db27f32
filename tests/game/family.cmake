# Test sources of the family game.
list(APPEND VORTANA_TEST_SOURCES
  game/family_ai_test.cpp
  game/family_data_test.cpp
  game/family_final_test.cpp
  game/family_leaderboard_test.cpp
  game/family_render_test.cpp
  game/family_round_test.cpp
  game/family_selection_test.cpp
)
# The soak plays whole games: desktop builds only.
if(NOT EMSCRIPTEN)
  list(APPEND VORTANA_TEST_SOURCES game/family_soak_test.cpp)
endif()
