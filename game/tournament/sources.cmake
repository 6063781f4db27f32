# Sources of game/tournament.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ProgramLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentCities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentComputerPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentGameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentMatchData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentPlayerData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentSelectPlayersScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournamentWinnerPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrophyRoomScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TurnamentProgramScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TurnamentSelectionScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TurnamentWheelScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TurnamentWheelSceneBuilder.cpp
)
