# Files of src/tutorial (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  tutorial/BlackoutController.cpp
  tutorial/CanvasCharacterView.cpp
  tutorial/CanvasCharactersController.cpp
  tutorial/DialogBubbleView.cpp
  tutorial/TutorContainer.cpp
  tutorial/TutorController.cpp
  tutorial/TutorData.cpp
  tutorial/TutorIds.cpp
  tutorial/TutorItemsSpawner.cpp
  tutorial/TutorLauncher.cpp
  tutorial/TutorPointer.cpp
  tutorial/TutorPortraits.cpp
  tutorial/TutorSequence.cpp
  tutorial/TutorStep.cpp
  tutorial/TutorWorldTriggersController.cpp
  tutorial/TutorialDataCheck.cpp
  tutorial/TutorialInstaller.cpp
  tutorial/UiTutorTarget.cpp
)
