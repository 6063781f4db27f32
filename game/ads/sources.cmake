# Sources of game/ads.
list(APPEND VORTANA_GAME_SOURCES
)
