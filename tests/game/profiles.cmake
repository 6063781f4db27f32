# Test sources of the profiles.
list(APPEND VORTANA_TEST_SOURCES
  game/profiles_damaged_test.cpp
  game/profiles_data_test.cpp
  game/profiles_screen_test.cpp
  game/profiles_widgets_test.cpp
)
