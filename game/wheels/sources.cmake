# Sources of game/wheels.
list(APPEND VORTANA_GAME_SOURCES
)
