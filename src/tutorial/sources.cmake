# Files of src/tutorial (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  tutorial/TutorController.cpp
  tutorial/TutorIds.cpp
  tutorial/TutorSequence.cpp
  tutorial/TutorStep.cpp
)
