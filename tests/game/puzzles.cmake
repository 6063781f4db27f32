# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/core_character_test.cpp
  game/puzzles_catalogue_test.cpp
  game/puzzles_deck_test.cpp
  game/puzzles_generator_test.cpp
  game/puzzles_headless_test.cpp
  game/puzzles_list_test.cpp
  game/puzzles_widgets_test.cpp
  game/robust_damaged_files_test.cpp
)

if(TARGET vortana_content)
  # The content tools' tests, beside the tools' library (it brings the dictionary).
  add_executable(vortana_content_tests
    game/puzzles_content_check_test.cpp
    game/puzzles_content_spelling_test.cpp
    game/robust_content_check_test.cpp
  )
  target_include_directories(vortana_content_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(vortana_content_tests PRIVATE vortana_content vortana_options
                        GTest::gtest GTest::gtest_main)
  gtest_discover_tests(vortana_content_tests DISCOVERY_TIMEOUT 60)

  # The packaged content must pass the checker, its spelling and its reviewed repeats.
  add_test(NAME vortana_content_check_packaged
           COMMAND vortana_content_check ${VORTANA_ASSETS_DIR}/puzzles --strict
                   --allowlist ${PROJECT_SOURCE_DIR}/tools/content/spelling_allowlist.txt
                   --kept-repeats ${PROJECT_SOURCE_DIR}/tools/content/kept_repeats.txt)
endif()
