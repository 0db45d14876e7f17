jh_test_suite(jh_tests_engine LIBS jh_engine SOURCES
  engine/ContainerTest.cpp
  engine/EventTest.cpp
  engine/ParticlePresetsTest.cpp
  engine/FieldReaderTest.cpp
  engine/NamedEnumTest.cpp
  engine/RoutineTest.cpp
  engine/SequenceTest.cpp
  engine/TransformTweensTest.cpp
  engine/TweenTest.cpp
  engine/WorldTest.cpp
)
target_sources(jh_tests_engine PRIVATE
  engine/CameraRigTest.cpp
  engine/ParticleSystemTest.cpp
  engine/PrimitivesTest.cpp
  engine/RenderVisibilityTest.cpp
)
target_sources(jh_tests_engine PRIVATE
  engine/AudioTest.cpp
  engine/JoystickTest.cpp
  engine/FocusAndActionsTest.cpp
  engine/DesktopUiTest.cpp
  engine/UiEventsTest.cpp
  engine/UiLayoutTest.cpp
  engine/UiPaintTest.cpp
  engine/ShapeArtTest.cpp
)
# Physics and navigation.
# Bullet too: some cases compare with its own solvers or look at the bodies behind the components.
jh_test_suite(jh_tests_physics LIBS jh_engine PkgConfig::BULLET SOURCES
  engine/physics/AnimatorTest.cpp
  engine/physics/CharacterBodyTest.cpp
  engine/physics/NavMeshTest.cpp
  engine/physics/PhysicsWorldTest.cpp
  engine/physics/RestingPairsTest.cpp
  engine/physics/TestSceneTest.cpp
)
target_sources(jh_tests_engine PRIVATE engine/FrameProfilerTest.cpp engine/SceneIndexTest.cpp)
target_sources(jh_tests_engine PRIVATE engine/DataFileTest.cpp)
