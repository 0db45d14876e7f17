/*
 * Turns the storage's events into bar movement, fill colour, a shake and a coin bonus. Initialize
 * connects the handlers, and Start draws the first state without animation. Volume changes go
 * through SetProgressBar to the base class's Run. A full signal pays the bonus at once but leaves
 * the money views alone until the first flying coin lands. _fillRewarded limits the bonus to one
 * per fill, while _isActivateReward marks that the first coin of the current flight has arrived.
 */
#include "hud/UIStorageBar.h"

#include "core/utils/TextUtils.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"

namespace game {

void UIStorageBar::Initialize(TrashStorage& storage, TrashCollector& collector, IPlayerResourceService& resources) {
    _storage = &storage;
    _collector = &collector;
    _resources = &resources;
    _connections.push_back(storage.Replenished.Connect([this](const TrashStorageReplenishedEventArgs& e) { OnReplenished(e); }));
    _connections.push_back(storage.StorageUnloaded.Connect([this](const TrashStorageUnloadedEventArgs& e) { OnUnloaded(e); }));
    _connections.push_back(
        storage.StorageMaxVolumeChanged.Connect([this](const TrashStorageInfoEventArgs& e) { OnMaxVolumeChanged(e); }));
    _connections.push_back(storage.StorageIsFull.Connect([this] { OnStorageIsFull(); }));
    _connections.push_back(collector.NotEnoughStorageForCollect.Connect([this] { OnNotEnoughStorage(); }));
}

void UIStorageBar::Start() {
    // Set before the first SetProgressBar below, because a storage that starts full shows this
    // text straight away.
    SetOnFillingTextKey(StorageIsFullKey);
    if (engine::GameObject* target = GetWorld().FindWithTag(MoneyTargetTag))
        _targetMoney = target->GetComponent<engine::RectTransform>();
    // Hidden before the storage check, so the coins are out of sight even when no storage was
    // given.
    for (engine::RectTransform* coin : _animationObjects) coin->gameObject().SetActive(false);
    if (!_storage) return;
    if (_maxVolumeText) _maxVolumeText->SetText(std::to_string(_storage->TotalVolume()));
    // A storage that is already full when the scene starts has had its bonus.
    _fillRewarded = _storage->FreeVolume() < 1;
    // A duration of 0 makes Run apply the end state and call UpdateSprite before it returns.
    SetProgressBar(0, static_cast<float>(_storage->OccupiedVolume()), static_cast<float>(_storage->TotalVolume()), 0,
                   [this] { UpdateSprite(); });
}

void UIStorageBar::SetProgressBar(float appended, float current, float max, float duration, std::function<void()> onComplete) {
    // Unlike the other bars it runs while hidden, and the maximum has its own label.
    Run(
        current - appended, current, max, duration, [](double v) { return TextUtils::ToShortString(v); }, std::move(onComplete));
}

void UIStorageBar::UpdateSprite() {
    // Full means less than one unit of room: 40 of 40 is full, while 39 of 40 leaves exactly 1 and
    // is not.
    _showsFull = _storage && _storage->TotalVolume() - _storage->OccupiedVolume() < 1;
    if (_filling) _filling->SetColor(_showsFull ? _fullFilling : _defaultFilling);
}

void UIStorageBar::OnReplenished(const TrashStorageReplenishedEventArgs& e) {
    // Without a config nothing counts as added, so the label starts at the new volume instead of
    // rolling up to it.
    const float added = e.TrashConfig ? static_cast<float>(e.TrashConfig->OccupiedVolumeOfStorage) : 0.0f;
    SetProgressBar(added, static_cast<float>(e.OccupiedStorageVolume), static_cast<float>(e.TotalStorageVolume), 0.2f);
    UpdateSprite();
}

void UIStorageBar::OnUnloaded(const TrashStorageUnloadedEventArgs& e) {
    _fillRewarded = false;
    // The unloaded volume goes in negative so that the label counts down: unloading 30 gives a
    // start of 0 - (-30) = 30 and an end of 0.
    SetProgressBar(static_cast<float>(-e.UnloadedVolume), 0, static_cast<float>(e.TotalStorageVolume), 0.5f);
    _showsFull = false;
    if (_filling) _filling->SetColor(_defaultFilling);
}

void UIStorageBar::OnMaxVolumeChanged(const TrashStorageInfoEventArgs& e) {
    if (_maxVolumeText) _maxVolumeText->SetText(std::to_string(e.TotalStorageVolume));
    // A bigger hold that has room again is a new fill.
    if (e.TotalStorageVolume - e.OccupiedStorageVolume >= 1) _fillRewarded = false;
    SetProgressBar(0, static_cast<float>(e.OccupiedStorageVolume), static_cast<float>(e.TotalStorageVolume), 0);
    UpdateSprite();
}

void UIStorageBar::OnNotEnoughStorage() {
    if (_shake.IsActive() || (_collector && _collector->IsCollecting())) return;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The resting position, which the last move returns to. Read during a running shake it would
    // be an offset one and the bar would drift, which the check on _shake prevents.
    const float x = rect->AnchoredPosition().x;
    auto& tweens = engine::TweenManager::Of(GetWorld());
    auto moveX = [&](float to, float duration) {
        return tweens.To([rect] { return rect->AnchoredPosition().x; },
                         [rect](float v) {
                             rect->SetAnchoredPosition({v, rect->AnchoredPosition().y});
                         },
                         to, duration, rect, &gameObject());
    };
    engine::Sequence s = tweens.CreateSequence(this, &gameObject());
    // From a resting x of 100 the bar goes to 97, makes eight swings of 0.1 s towards 106 and back
    // with the fill fading in step, then returns to 100. With the 2 s hold below, the sequence
    // lasts 2.9 s.
    s.Append(moveX(x - 3, 0.05f).SetEase(engine::Ease::Flash));
    s.Append(moveX(x + 6, 0.1f).SetLoops(8, engine::LoopType::Yoyo).SetEase(engine::Ease::Flash));
    if (_filling) s.Join(engine::DOFade(*_filling, 0.7f, 0.1f).SetLoops(8, engine::LoopType::Yoyo));
    s.Append(moveX(x, 0.05f).SetEase(engine::Ease::Flash));
    // The hold keeps the sequence alive, so repeated signals within it start nothing.
    s.AppendInterval(2.0f);
    _shake = s;
}

void UIStorageBar::OnStorageIsFull() {
    if (_fillRewarded || !_storage || !_resources) return;
    // Set before the payment, so a further full signal, even one raised while paying, finds the
    // bonus taken.
    _fillRewarded = true;
    _isActivateReward = false;
    if (_mainCoin) engine::DOShakePosition(_mainCoin->transform(), 1.0f, 7.0f, 10, 90.0f, false, true);
    for (engine::RectTransform* coin : _animationObjects) {
        // Ends what is left of an earlier flight, both the moves bound to the coin and the scaling
        // bound to its transform, before the coin is put back at its origin.
        engine::TweenManager::Of(GetWorld()).Kill(coin);
        engine::DOKill(coin->transform());
        coin->gameObject().SetActive(true);
        coin->SetAnchoredPosition({0, 0});
        if (auto* particles = coin->gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
        FlyToPoint(*coin, 1.0f);
    }
    // The money shows when the first coin lands (UpdateViews there).
    _resources->AppendResource(GameResourcesType::MONEY, _storage->TotalTrashCost() / 10.0,
                               ResourceSupplierType::STORAGE_FULL_BONUS, false);
    // Without coins to carry it, the counter is told at once.
    if (_animationObjects.empty()) _resources->UpdateViews(GameResourcesType::MONEY);
}

void UIStorageBar::FlyToPoint(engine::RectTransform& coin, float time) {
    auto& random = GetWorld().Rng();
    const float d = random.Range(0.0f, 0.2f);
    const float r1 = random.Range(0.0f, 1.0f), r2 = random.Range(-1.0f, 1.0f);
    auto& tweens = engine::TweenManager::Of(GetWorld());
    engine::RectTransform* c = &coin;
    auto moveTo = [&](engine::Vec2 to, float duration) {
        return tweens.To([c] { return c->CanvasPosition(); }, [c](engine::Vec2 p) { c->SetCanvasPosition(p); }, to, duration, c,
                         &coin.gameObject());
    };
    const engine::Vec2 start = coin.CanvasPosition();
    // Without a money target the coin returns to where it started, so the flight still ends in
    // OnCoinArrived and the money views are still updated.
    const engine::Vec2 target = _targetMoney ? _targetMoney->CanvasPosition() : start;
    engine::Sequence s = tweens.CreateSequence(c, &coin.gameObject());
    s.Append(engine::DOScale(coin.transform(), 1.5f, d / 2).SetEase(engine::Ease::OutCubic));
    // Scatters the coin to the right only, by 0 to 150, and up or down by at most 150: r1 = 0.5
    // and r2 = -1 give an offset of (75, -150).
    s.Join(moveTo(start + engine::Vec2(r1 * 150.0f, r2 * 150.0f), 0.5f).SetEase(engine::Ease::OutCubic));
    s.Append(moveTo(target, time));
    s.Join(engine::DOScale(coin.transform(), 1.0f, d / 2));
    // The random delay spreads the landings. With d = 0.2 and a time of 1, a coin lands after 0.2
    // + 0.5 + 1 = 1.7 s.
    s.SetDelay(d);
    s.OnComplete([this, c] { OnCoinArrived(*c); });
}

void UIStorageBar::OnCoinArrived(engine::RectTransform& coin) {
    // Only the first coin to land updates the views; the later ones just disappear.
    if (!_isActivateReward) {
        _isActivateReward = true;
        if (_resources) _resources->UpdateViews(GameResourcesType::MONEY);
    }
    coin.gameObject().SetActive(false);
    if (auto* particles = coin.gameObject().GetComponent<engine::ParticleSystem>()) particles->Stop();
    engine::TweenManager::Of(GetWorld()).Kill(&coin);
}

void UIStorageBar::OnDestroy() {
    _connections.clear();
    // The coin sequences call back into this bar when they complete, so they are killed along with
    // its own shake.
    engine::TweenManager::Of(GetWorld()).Kill(this);
    for (engine::RectTransform* coin : _animationObjects) engine::TweenManager::Of(GetWorld()).Kill(coin);
}

}  // namespace game
