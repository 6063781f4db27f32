# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/core_character_test.cpp
  game/puzzles_catalogue_test.cpp
  game/puzzles_content_check_test.cpp
  game/puzzles_generator_test.cpp
  game/puzzles_headless_test.cpp
  game/puzzles_list_test.cpp
  game/puzzles_widgets_test.cpp
  game/robust_damaged_files_test.cpp
  ${PROJECT_SOURCE_DIR}/tools/PuzzleContentCheck.cpp
)
set_source_files_properties(game/puzzles_content_check_test.cpp game/robust_damaged_files_test.cpp
  PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/tools)

# The packaged content must pass the checker.
add_test(NAME vortana_content_check_packaged
         COMMAND vortana_content_check ${VORTANA_ASSETS_DIR}/puzzles)
