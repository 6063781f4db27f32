# Sources of game/round.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FinalRoundSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalWheelScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalWheelSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyMysteryCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MysteryCardsPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundSceneLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundSceneResume.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundSnapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundSpeech.cpp
)
