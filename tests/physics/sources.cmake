jh_test_suite(jh_tests_physics LIBS jh_engine SOURCES
  physics/AnimatorTest.cpp
  physics/CharacterBodyTest.cpp
  physics/NavMeshTest.cpp
  physics/PhysicsWorldTest.cpp
  physics/TestSceneTest.cpp
)
