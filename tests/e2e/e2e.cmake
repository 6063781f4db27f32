# Test sources of tests/e2e.
list(APPEND VORTANA_TEST_SOURCES
)
