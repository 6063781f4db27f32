find_package(Threads REQUIRED)
# The kill test: the game killed at random moments of play, then every file whole.
add_executable(vortana_kill_test ${CMAKE_CURRENT_LIST_DIR}/KillTest.cpp)
target_link_libraries(vortana_kill_test PRIVATE vortana_game vortana_options Threads::Threads)
add_test(NAME vortana_kill_test COMMAND vortana_kill_test $<TARGET_FILE:vortana> 300 45)
set_tests_properties(vortana_kill_test PROPERTIES TIMEOUT 180
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
