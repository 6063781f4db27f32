# Test sources of tests/engine.
list(APPEND VORTANA_TEST_SOURCES
  engine/media_physics_test.cpp
  engine/media_audio_test.cpp
  engine/media_synth_test.cpp
)
