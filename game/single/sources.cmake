# Sources of game/single.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MyMysteryCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MysteryCardsPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleModeStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SinglePlayerData.cpp
)
