# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/single_mystery_cards.cpp
  game/single_mystery_render.cpp
)
