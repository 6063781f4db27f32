# Sources of game/wheels.
list(APPEND VORTANA_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/InputManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwipeAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelTurnManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectorScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectorShape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectorsScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VortanaScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelLayouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelRim.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterSectorUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterSectors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostersWheel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostersWheelBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorConvertor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelSpin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalWheelSector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalWheelSectors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalWheelScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalWheelBuilder.cpp
)
