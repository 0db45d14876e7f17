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
# ui canvas, input, audio
list(APPEND JH_ENGINE_SOURCES
  engine/AudioClip.cpp
  engine/AudioMixer.cpp
  engine/AudioSource.cpp
  engine/AudioSystem.cpp
  engine/Button.cpp
  engine/Canvas.cpp
  engine/Image.cpp
  engine/InputSystem.cpp
  engine/Joystick.cpp
  engine/LayoutGroup.cpp
  engine/RectTransform.cpp
  engine/ScreenFollower.cpp
  engine/ScrollRect.cpp
  engine/Selectable.cpp
  engine/Slider.cpp
  engine/SpriteAtlas.cpp
  engine/SpriteIcons.cpp
  engine/Text.cpp
  engine/Toggle.cpp
  engine/UiPainter.cpp
  engine/UiRect.cpp
  engine/UiSystem.cpp
  engine/UiTweens.cpp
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
# asset store, scene and prefab documents
list(APPEND JH_ENGINE_SOURCES
  engine/AssetStore.cpp
  engine/ComponentRegistry.cpp
  engine/PrefabLibrary.cpp
  engine/SceneDocument.cpp
  engine/SceneLoader.cpp
)
# Rendering scene (headless half of the renderer)
list(APPEND JH_ENGINE_SOURCES
  engine/Camera.cpp
  engine/CameraBrain.cpp
  engine/CameraNoise.cpp
  engine/Frustum.cpp
  engine/Material.cpp
  engine/Mesh.cpp
  engine/MeshRenderer.cpp
  engine/Model.cpp
  engine/ParticleSystem.cpp
  engine/Primitives.cpp
  engine/RenderScene.cpp
  engine/Texture.cpp
  engine/TrailRenderer.cpp
  engine/VirtualCamera.cpp
)
