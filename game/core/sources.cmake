# Sources of game/core.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Character.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Expect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationExtensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundManager.cpp
)
