# The longest tests (read by ctest after the test programs list their tests): they start first,
# so a run on two cores does not end with one of them running alone, and the kit's rebuild, one
# whole build of the kit's pictures, has a limit that fits a busy two-core machine. A name here
# that no longer names a test is passed over.
set_tests_properties(
  ContentKit.RebuildingWritesNothingWhenNothingChanged
  PROPERTIES COST 10000 TIMEOUT 1200)
# These enter every screen of every area, or paint every figure sheet, once each: they start
# early and have room for a busy machine.
set_tests_properties(
  SaveSlotSetup.TheLeaderIsSavedWhereItCanWalkOnEveryScreenOfEveryArea
  FigureSheets.AnArmedMonstersWeaponLiesInItsHandInEveryStep
  FigureSheets.EveryTechniqueStepLaysTheWeaponGripOnTheHandOfItsCell
  PlaceGround.PiecesOverTheFiguresNeverHideMoreThanHalfTheLeader
  PROPERTIES COST 8000 TIMEOUT 1800)
set_tests_properties(
  Leg/WholeGameLeg.PlaysFromTheEndOfTheLegBeforeAndLogsWhatIsStored/1_mine
  Leg/WholeGameLeg.PlaysFromTheEndOfTheLegBeforeAndLogsWhatIsStored/2_first_visit
  Leg/WholeGameLeg.PlaysFromTheEndOfTheLegBeforeAndLogsWhatIsStored/3_hall_report
  Leg/WholeGameLeg.PlaysFromTheEndOfTheLegBeforeAndLogsWhatIsStored/4_second_visit
  Leg/WholeGameLeg.PlaysFromTheEndOfTheLegBeforeAndLogsWhatIsStored/5_final_battle
  Leg/WholeGameLeg.MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheLeg/1_mine
  Leg/WholeGameLeg.MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheLeg/2_first_visit
  Leg/WholeGameLeg.MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheLeg/3_hall_report
  Leg/WholeGameLeg.MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheLeg/4_second_visit
  Leg/WholeGameLeg.MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheLeg/5_final_battle
  PROPERTIES COST 5000)
