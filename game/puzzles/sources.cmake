# Sources of game/puzzles.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AboutGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CategoryPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleCatalogueCounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleCategoryId.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleSelector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzlesList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UsedPuzzlesList.cpp
)
