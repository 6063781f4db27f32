# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/core_notification_center.cpp
  game/core_round_rules_test.cpp
  game/core_notification_subscriptions.cpp
  game/core_sound_manager.cpp
  game/core_font_subset_test.cpp
)
