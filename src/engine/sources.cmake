set(JH_ENGINE_SOURCES
  engine/scene/Component.cpp
  engine/scene/Container.cpp
  engine/scene/GameObject.cpp
  engine/base/AssetsFolder.cpp
  engine/base/DataFile.cpp
  engine/base/Log.cpp
  engine/base/Math.cpp
  engine/base/Preferences.cpp
  engine/base/Random.cpp
  engine/time/RoutineScheduler.cpp
  engine/scene/SceneManager.cpp
  engine/scene/Transform.cpp
  engine/scene/World.cpp
)
# tweens
list(APPEND JH_ENGINE_SOURCES
  engine/tweens/Ease.cpp
  engine/tweens/Sequence.cpp
  engine/tweens/SequenceTween.cpp
  engine/tweens/TransformTweens.cpp
  engine/tweens/Tween.cpp
  engine/tweens/TweenManager.cpp
  engine/tweens/VectorTweens.cpp
)
# ui canvas, input, audio
list(APPEND JH_ENGINE_SOURCES
  engine/audio/AudioClip.cpp
  engine/audio/AudioMixer.cpp
  engine/audio/AudioRecipe.cpp
  engine/audio/AudioSource.cpp
  engine/audio/AudioSystem.cpp
  engine/ui/Button.cpp
  engine/ui/Canvas.cpp
  engine/ui/Image.cpp
  engine/ui/InputSystem.cpp
  engine/ui/KeyBindings.cpp
  engine/ui/FocusNavigator.cpp
  engine/ui/Joystick.cpp
  engine/ui/LayoutGroup.cpp
  engine/ui/RectTransform.cpp
  engine/ui/ScreenFollower.cpp
  engine/ui/ScrollRect.cpp
  engine/ui/Selectable.cpp
  engine/ui/Slider.cpp
  engine/ui/ShapeArt.cpp
  engine/ui/SpriteAtlas.cpp
  engine/ui/SpriteIcons.cpp
  engine/ui/Text.cpp
  engine/ui/Toggle.cpp
  engine/ui/UiPainter.cpp
  engine/ui/UiRect.cpp
  engine/ui/UiSystem.cpp
  engine/ui/UiTweens.cpp
)
# physics, navigation, animation
list(APPEND JH_ENGINE_SOURCES
  engine/animation/AnimationClip.cpp
  engine/animation/Animator.cpp
  engine/animation/AnimatorController.cpp
  engine/physics/BoxCollider.cpp
  engine/physics/CapsuleCollider.cpp
  engine/physics/CharacterBody.cpp
  engine/physics/Collider.cpp
  engine/physics/DebugLines.cpp
  engine/physics/MeshCollider.cpp
  engine/physics/NavMesh.cpp
  engine/physics/NavMeshAgent.cpp
  engine/physics/PhysicsLayers.cpp
  engine/physics/PhysicsWorld.cpp
  engine/physics/Rigidbody.cpp
  engine/physics/SphereBoxCollision.cpp
  engine/physics/SphereCollider.cpp
)
# asset store, scene and prefab documents
list(APPEND JH_ENGINE_SOURCES
  engine/assets/AssetStore.cpp
  engine/assets/ContentReader.cpp
  engine/assets/ModelFields.cpp
  engine/assets/ParticleFields.cpp
  engine/assets/ParticlePresets.cpp
  engine/assets/ComponentRegistry.cpp
  engine/assets/PrefabLibrary.cpp
  engine/assets/SceneDocument.cpp
  engine/assets/SceneLoader.cpp
)
# Rendering scene (headless half of the renderer)
list(APPEND JH_ENGINE_SOURCES
  engine/render/Camera.cpp
  engine/render/CameraBrain.cpp
  engine/render/CameraNoise.cpp
  engine/render/Frustum.cpp
  engine/render/Material.cpp
  engine/render/Mesh.cpp
  engine/render/MeshRenderer.cpp
  engine/render/Model.cpp
  engine/render/ParticleSystem.cpp
  engine/render/Primitives.cpp
  engine/render/RenderScene.cpp
  engine/render/Texture.cpp
  engine/render/TrailRenderer.cpp
  engine/render/VirtualCamera.cpp
)
# A world the boot did not fill (tests, tools) draws its icons from the source tree's shape lists.
set_source_files_properties(engine/ui/ShapeArt.cpp PROPERTIES COMPILE_DEFINITIONS JH_ART_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
