# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/ads_consent_test.cpp
  game/ads_settings_test.cpp
  game/ads_event_test.cpp
  game/ads_pacing_test.cpp
  game/ads_render_test.cpp
  game/ads_rewarded_test.cpp
)
