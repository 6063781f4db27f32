# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
)
