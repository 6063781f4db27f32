# Test sources of tests/e2e (whole screens through the harness and the driver).
list(APPEND VORTANA_TEST_SOURCES
  e2e/driver_test.cpp
  e2e/playground_test.cpp
  e2e/single_feedback_test.cpp
  e2e/single_modal_test.cpp
  e2e/single_round_play.cpp
  e2e/round_keys_test.cpp
  e2e/round_resume_play.cpp
  e2e/final_round_play.cpp
  e2e/comeback_screens_test.cpp
  e2e/keyboard_play_test.cpp
  e2e/screen_reader_play.cpp
  e2e/day_puzzle_play.cpp
  e2e/touch_targets_test.cpp
)
