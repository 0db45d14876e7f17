# Files of src/trash (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  trash/CollectingTrashState.cpp
  trash/Trash.cpp
  trash/TrashCatalog.cpp
  trash/TrashModels.cpp
  trash/TrashShine.cpp
)
list(APPEND JH_GAME_SOURCES
  trash/SpawnerType.cpp
  trash/SpawnerUnitTimer.cpp
  trash/GarbageParent.cpp
  trash/Barrier.cpp
)
list(APPEND JH_GAME_SOURCES
  trash/CompositeSpawnerData.cpp
  trash/UnitConditionObserver.cpp
  trash/CompositeSpawnerUnit.cpp
  trash/CompositeSpawner.cpp
  trash/TrashSpawnerDisposable.cpp
)
list(APPEND JH_GAME_SOURCES
  trash/TrashObjectPool.cpp
)
list(APPEND JH_GAME_SOURCES
  trash/TrashSoundController.cpp
)
list(APPEND JH_GAME_SOURCES
  trash/TrashCollectingEffect.cpp
)
