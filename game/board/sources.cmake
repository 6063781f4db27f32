# Sources of game/board.
list(APPEND VORTANA_GAME_SOURCES
)
