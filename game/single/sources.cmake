# Sources of game/single.
list(APPEND VORTANA_GAME_SOURCES
)
