# Test support: the harness.
list(APPEND VORTANA_TEST_SOURCES
  support/Harness.cpp
  support/Offscreen.cpp
)
