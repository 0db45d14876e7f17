set(JH_ENGINE_SOURCES
  engine/Component.cpp
  engine/Container.cpp
  engine/GameObject.cpp
  engine/Log.cpp
  engine/Math.cpp
  engine/Preferences.cpp
  engine/Random.cpp
  engine/RoutineScheduler.cpp
  engine/SceneManager.cpp
  engine/Transform.cpp
  engine/World.cpp
)
# tweens
list(APPEND JH_ENGINE_SOURCES
  engine/Ease.cpp
  engine/Sequence.cpp
  engine/SequenceTween.cpp
  engine/TransformTweens.cpp
  engine/Tween.cpp
  engine/TweenManager.cpp
  engine/VectorTweens.cpp
)
# physics, navigation, animation
list(APPEND JH_ENGINE_SOURCES
  engine/AnimationClip.cpp
  engine/Animator.cpp
  engine/AnimatorController.cpp
  engine/BoxCollider.cpp
  engine/CapsuleCollider.cpp
  engine/CharacterBody.cpp
  engine/Collider.cpp
  engine/DebugLines.cpp
  engine/MeshCollider.cpp
  engine/NavMesh.cpp
  engine/NavMeshAgent.cpp
  engine/PhysicsLayers.cpp
  engine/PhysicsWorld.cpp
  engine/Rigidbody.cpp
  engine/SphereCollider.cpp
)
