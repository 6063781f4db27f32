# Test sources of the puzzle of the day.
list(APPEND VORTANA_TEST_SOURCES
  game/daypuzzle_calendar_test.cpp
  game/daypuzzle_records_test.cpp
)
