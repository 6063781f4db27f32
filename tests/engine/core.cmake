# Test sources of tests/engine (runtime core).
list(APPEND VORTANA_TEST_SOURCES
  engine/core_backkey_test.cpp
  engine/core_liveness_test.cpp
  engine/core_objects_test.cpp
  engine/core_persistence_test.cpp
  engine/core_routines_test.cpp
  engine/core_runtime_config_test.cpp
  engine/core_utf8_test.cpp
  engine/robust_files_test.cpp
  engine/core_application_pause_test.cpp
  engine/review_lifetime_test.cpp
  engine/review_touch_test.cpp
)
