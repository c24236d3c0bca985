# Read by CTest after the discovered tests: the tests that keep pace with a real sound card run
# alone, since a crowded machine makes them miss their pace.
set_tests_properties(
  SoundCardTest.QueueWithAPauseSoundsOnTheCardAsOnTheSteppedClock
  SoundCardTest.AMutedBusFallsSilentOnTheCard
  PROPERTIES RUN_SERIAL TRUE)
