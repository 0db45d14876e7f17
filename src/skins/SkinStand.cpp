/*
 * Keeps one pooled copy of the player's truck model on a turntable and handles the button beside
 * it. A subclass calls SetModels, then UpdateModel, which prepares the asset, returns the old copy
 * and parents the new one before running the continuation that paints and scales it. The asset
 * callback may come late, so it checks the shared _alive flag first. Button visibility is a flag
 * plus a scale tween, and the flag changes at once.
 */
#include "skins/SkinStand.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "truck/ITruckModel.h"
#include "truck/TruckModelController.h"
#include "truck/TruckModelPool.h"

#include <stdexcept>

namespace game {

void SkinStand::Awake() {
    InteractiveObject::Awake();
    // Nothing shows until the stand knows what to show.
    if (_turntable) _turntable->SetLocalScale(engine::Vec3(0.0f));
    if (_actionButton && !_buttonRoot) _buttonRoot = &_actionButton->transform();
    if (_buttonRoot) {
        _buttonRoot->SetLocalScale(engine::Vec3(0.0f));
        // When the root is the stand's own transform it is only scaled, since deactivating it
        // would switch off the stand itself.
        if (_buttonRoot != &transform()) _buttonRoot->gameObject().SetActive(false);
    }
    if (_actionButton) {
        _buttonConnection = _actionButton->onClick.Connect([this] {
            // The button can still be hit while its hide tween runs, so the flag and the truck's
            // presence are both checked.
            if (_buttonShown && IsPlayerTruckInside()) OnButtonPressed();
        });
    }
}

void SkinStand::SetModels(TruckModelController& models, ITruckModelPool& pool, engine::GameObject* poolOwner) {
    _models = &models;
    _pool = &pool;
    _poolOwner = poolOwner;
    OnModelsReady();
}

// Clearing _alive first makes pending asset callbacks return before they touch the stand; the
// tweens are killed before the copy leaves the turntable.
void SkinStand::OnDestroy() {
    *_alive = false;
    if (_turntable) engine::DOKill(*_turntable);
    if (_buttonRoot) engine::DOKill(*_buttonRoot);
    // At a scene's end the pool may be going away with its owner; the copy then goes with the scene.
    const bool poolAlive = !_poolOwner || (GetWorld().IsAlive(_poolOwner) && !_poolOwner->IsDestroyed());
    // A null _poolOwner counts as alive, so a caller passing none must keep the pool valid until
    // the stand is destroyed.
    if (poolAlive) ReturnModel();
}

void SkinStand::UpdateModel(std::function<void()> then, bool resetScale) {
    // Without these parts the call ends and `then` is not run.
    if (!_models || !_pool || !_turntable) return;
    const AssetReference reference = _models->GetCurrentModelReference();
    if (_displayedModel && reference == _displayedReference) {
        if (then) then();
        return;
    }
    // A weak pointer, so the callback can tell even after the stand's memory is gone: lock() then
    // gives null.
    std::weak_ptr<bool> alive = _alive;
    _pool->PrepareAsset(reference, [this, alive, reference, then = std::move(then), resetScale] {
        auto a = alive.lock();
        if (!a || !*a) return;
        // Two requests for one model can both be pending; the second finds the copy in place and
        // takes no other from the pool.
        if (_displayedModel && reference == _displayedReference) {  // a second request for the same model
            if (then) then();
            return;
        }
        // The old copy is returned only now, so it stays on show while the new asset is prepared.
        ReturnModel();
        engine::GameObject* object = _pool->Get(reference);
        ITruckModel* model = object ? object->GetComponent<ITruckModel>() : nullptr;
        if (!model) {
            engine::Log::Error("[{}] The pool has no model \"{}\" to show", gameObject().Name(), reference.AssetGUID);
            // An object without an ITruckModel still came from the pool and has to go back; the
            // stand is then left empty.
            if (object) _pool->Return(reference, *object);
            return;
        }
        object->SetActive(true);
        object->transform().SetParent(_turntable, false);
        object->transform().SetLocalPosition(engine::Vec3(0.0f));
        object->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        if (resetScale) object->transform().SetLocalScale(engine::Vec3(1.0f));
        _displayedModel = model;
        _displayedObject = object;
        _displayedReference = reference;
        if (then) then();
    });
}

void SkinStand::ReturnModel() {
    if (!_displayedObject) return;
    engine::GameObject* object = _displayedObject;
    // Both pointers are cleared before the early return below, so a dead object is not kept.
    // _displayedReference stays, as the pool needs it for the return.
    _displayedObject = nullptr;
    ITruckModel* model = _displayedModel;
    _displayedModel = nullptr;
    if (!GetWorld().IsAlive(object) || object->IsDestroyed()) return;
    // The next taker (the player's truck or another stand) gets the model as built.
    if (model->IsWrecked()) model->RestoreWhole();
    object->transform().SetLocalScale(engine::Vec3(1.0f));
    _pool->Return(_displayedReference, *object);
}

void SkinStand::PaintModel(TruckSkinType skin) {
    if (!_displayedModel) return;
    try {
        // A throw is caught here, so the caller's continuation still goes on to grow the
        // turntable.
        _displayedModel->SetSkin(skin);
    } catch (const std::exception& ex) {
        engine::Log::Warning("[{}] {}", gameObject().Name(), ex.what());
    }
}

void SkinStand::SetButtonVisible(bool visible) {
    _buttonShown = visible;
    if (!_buttonRoot) return;
    engine::Transform& t = *_buttonRoot;
    // A hide tween left running would go on to scale 0 and switch off a button that has just been
    // shown.
    engine::DOKill(t);
    // A hidden button's canvas is switched off: nothing of it is laid out, turned or hit.
    if (visible) t.gameObject().SetActive(true);
    auto tween = engine::DOScale(t, visible ? 1.0f : 0.0f, ButtonTweenSeconds);
    if (!visible && &t != &transform()) tween.OnComplete([&t] { t.gameObject().SetActive(false); });
}

void SkinStand::SetLabel(const std::string& text) {
    if (_label) _label->SetText(text);
}

void SkinStand::TweenTurntable(float scale, bool easeOutBack, std::function<void()> done) {
    if (!_turntable) {
        // Without a turntable the follow-up runs at once, so steps chained to it, such as setting
        // the skin, still happen.
        if (done) done();
        return;
    }
    engine::DOKill(*_turntable);
    auto tween = engine::DOScale(*_turntable, scale, TurntableTweenSeconds);
    // OutBack overshoots the target before settling, which suits growing; InBack pulls back
    // slightly before it moves, which suits shrinking.
    tween.SetEase(easeOutBack ? engine::Ease::OutBack : engine::Ease::InBack);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace game
