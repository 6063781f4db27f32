# Test sources of tests/game.
list(APPEND VORTANA_TEST_SOURCES
  game/shell_back_control.cpp
  game/shell_dialog.cpp
  game/shell_language_manager.cpp
  game/shell_menu_main.cpp
  game/shell_menu_render.cpp
  game/shell_menu_settings.cpp
  game/shell_render.cpp
  game/shell_save_files.cpp
  game/shell_startup.cpp
  game/shell_widgets.cpp
  game/stats_record_test.cpp
  game/ui_accessibility_test.cpp
  game/ui_colorblind_test.cpp
  game/ui_contrast_test.cpp
  game/ui_lights_test.cpp
  game/ui_text_fit_test.cpp
  game/ui_text_size_test.cpp
)
