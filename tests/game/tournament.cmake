# Test sources of the tournament.
list(APPEND VORTANA_TEST_SOURCES
  game/tournament_bracket_test.cpp
  game/tournament_engine_test.cpp
  game/tournament_match_test.cpp
  game/tournament_program_test.cpp
  game/tournament_render_test.cpp
)
