# Sources of game/daypuzzle.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DayPuzzleCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayPuzzleData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayPuzzleRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayPuzzleRound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayPuzzleScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayPuzzleScreen.cpp
)
