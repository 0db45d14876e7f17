# Files of src/tasks (paths relative to src/).
# Tasks: data kinds, tasks and their controller.
list(APPEND JH_GAME_SOURCES
  tasks/GameTaskData.cpp
  tasks/GameTaskDataCollectTrash.cpp
  tasks/GameTaskDataGetLevel.cpp
  tasks/GameTaskDataGetResource.cpp
  tasks/GameTaskDataLocationSpawners.cpp
  tasks/GameTaskDataManualCompleting.cpp
  tasks/GameTaskDataTrashSelling.cpp
  tasks/GameTaskDataUpgradeTruck.cpp
  tasks/GameTaskDataVisitLocation.cpp
  tasks/GameTasksContainer.cpp
  tasks/GameTask.cpp
  tasks/GameTasksController.cpp
)
# Board, dialog, reward flights and their scene bindings.
list(APPEND JH_GAME_SOURCES
  tasks/TaskWidgets.cpp
  tasks/TaskRewardItem.cpp
  tasks/TaskBoardView.cpp
  tasks/TaskBoardController.cpp
  tasks/TaskDialogItem.cpp
  tasks/TasksDialog.cpp
  tasks/TasksInstaller.cpp
  tasks/TasksComponents.cpp
)
