# Test sources of tests/engine.
list(APPEND VORTANA_TEST_SOURCES
  engine/ui_focus_test.cpp
  engine/ui_page_buttons_test.cpp
  engine/ui_pointer_test.cpp
  engine/ui_render_test.cpp
  engine/ui_retained_test.cpp
  engine/ui_widgets_test.cpp
  engine/ui_window_test.cpp
)
