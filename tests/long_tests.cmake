# The longest tests (read by ctest after the test programs list their tests): they start first,
# so a run on two cores does not end with one of them running alone, and each has a limit that
# fits a busy two-core machine. Every name here must be a test's name as ctest lists it (a
# parameterised test ends in "  # GetParam() = N"): the test LongTests.EveryEntryNamesATest fails
# naming any entry that names no test.
set(long_test_kit_rebuild
  ContentKit.RebuildingWritesNothingWhenNothingChanged)
# These enter every screen of every area, or paint every figure sheet, once each.
set(long_test_sweeps
  SaveSlotSetup.TheLeaderIsSavedWhereItCanWalkOnEveryScreenOfEveryArea
  FigureSheets.AnArmedMonstersWeaponLiesInItsHandInEveryStep
  FigureSheets.EveryTechniqueStepLaysTheWeaponGripOnTheHandOfItsCell
  PlaceGround.PiecesOverTheFiguresNeverHideMoreThanHalfTheLeader)
# The whole-game legs, each played from the end of the leg before.
set(long_test_legs)
foreach(leg IN ITEMS "1_mine  # GetParam() = 0" "2_first_visit  # GetParam() = 1" "3_hall_report  # GetParam() = 2"
                     "4_second_visit  # GetParam() = 3" "5_final_battle  # GetParam() = 4")
  foreach(test IN ITEMS PlaysFromTheEndOfTheLegBeforeAndLogsWhatIsStored MashedKeysAtTheEventsNeitherBreakTheChainsNorStopTheLeg)
    list(APPEND long_test_legs "Leg/WholeGameLeg.${test}/${leg}")
  endforeach()
endforeach()
# The other routes of tools/routes/, each played alone (shorter than any leg, but longer than
# almost every other test).
foreach(route IN ITEMS "hall_drops  # GetParam() = 0")
  list(APPEND long_test_legs "Route/WholeGameRoute.PlaysFromTheSaveItsHeadWritesToItsLastCheckpoint/${route}")
endforeach()
# The second visit played with a technique file emptied (the fights fall out otherwise).
list(APPEND long_test_legs WholeGameDamagedData.SecondVisitPlaysToItsLastCheckpointWithAMantaTechniqueFileEmptied)

# Every test the test programs listed (gtest_discover_tests keeps each program's list in
# test_<folder>_TESTS).
set(listed_tests)
get_cmake_property(variables VARIABLES)
foreach(variable IN LISTS variables)
  if(variable MATCHES "^test_.*_TESTS$")
    list(APPEND listed_tests ${${variable}})
  endif()
endforeach()
set(unknown_entries)
foreach(entry IN LISTS long_test_kit_rebuild long_test_sweeps long_test_legs)
  list(FIND listed_tests "${entry}" index)
  if(index EQUAL -1)
    list(APPEND unknown_entries "${entry}")
  endif()
endforeach()
if(unknown_entries)
  list(JOIN unknown_entries "\n  " unknown_text)
  add_test(LongTests.EveryEntryNamesATest /bin/sh -c "echo 'tests/long_tests.cmake names no test:'; echo '  ${unknown_text}'; exit 1")
else()
  add_test(LongTests.EveryEntryNamesATest /bin/sh -c "exit 0")
endif()

# The entries that name a test (the others are named by the failing test above).
if(unknown_entries)
  foreach(group IN ITEMS long_test_kit_rebuild long_test_sweeps long_test_legs)
    list(REMOVE_ITEM ${group} ${unknown_entries})
  endforeach()
endif()
if(long_test_kit_rebuild)
  set_tests_properties(${long_test_kit_rebuild} PROPERTIES COST 10000 TIMEOUT 1200)
endif()
if(long_test_sweeps)
  set_tests_properties(${long_test_sweeps} PROPERTIES COST 8000 TIMEOUT 1800)
endif()
if(long_test_legs)
  set_tests_properties(${long_test_legs} PROPERTIES COST 5000)
endif()
