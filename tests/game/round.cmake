# Test sources of the round screens' shared flow.
list(APPEND VORTANA_TEST_SOURCES
  game/round_wiring_test.cpp
)
