/*
 * Builds tweens that move one property of a component from its current value to an end value,
 * through the TweenManager for the component's world. Each shortcut gives To a getter and a setter
 * that hold a raw pointer to the component, then the same pointer as the target and the
 * component's game object. The lambdas outlive the call, so the component must live as long as the
 * tween runs; passing the object is what ties the two together.
 */
#include "engine/ui/UiTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {
TweenManager& Manager(Component& c) { return TweenManager::Of(c.GetWorld()); }
}  // namespace

TweenHandle DOFade(CanvasGroup& g, float end, float duration) {
    CanvasGroup* p = &g;
    return Manager(g).To([p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, end, duration, p, &g.gameObject());
}

TweenHandle DOFade(Graphic& g, float end, float duration) {
    Graphic* p = &g;
    return Manager(g).To([p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, end, duration, p, &g.gameObject());
}

TweenHandle DOFade(AudioSource& s, float end, float duration) {
    AudioSource* p = &s;
    return Manager(s).To([p] { return p->Volume(); }, [p](float v) { p->SetVolume(v); }, end, duration, p, &s.gameObject());
}

TweenHandle DOColor(Graphic& g, const Color& end, float duration) {
    Graphic* p = &g;
    return Manager(g).To([p] { return p->GetColor(); }, [p](const Color& c) { p->SetColor(c); }, end, duration, p,
                         &g.gameObject());
}

TweenHandle DOFillAmount(Image& i, float end, float duration) {
    Image* p = &i;
    return Manager(i).To([p] { return p->FillAmount(); }, [p](float f) { p->SetFillAmount(f); }, end, duration, p,
                         &i.gameObject());
}

TweenHandle DOValue(Slider& s, float end, float duration) {
    Slider* p = &s;
    return Manager(s).To([p] { return p->Value(); }, [p](float v) { p->SetValue(v); }, end, duration, p, &s.gameObject());
}

TweenHandle DOSizeDelta(RectTransform& r, const Vec2& end, float duration) {
    RectTransform* p = &r;
    return Manager(r).To([p] { return p->SizeDelta(); }, [p](const Vec2& v) { p->SetSizeDelta(v); }, end, duration, p,
                         &r.gameObject());
}

// Writes both axes at each step, so it and a DOAnchorPosX or DOAnchorPosY on the same rect would
// overwrite each other's values.
TweenHandle DOAnchorPos(RectTransform& r, const Vec2& end, float duration) {
    RectTransform* p = &r;
    return Manager(r).To([p] { return p->AnchoredPosition(); }, [p](const Vec2& v) { p->SetAnchoredPosition(v); }, end, duration,
                         p, &r.gameObject());
}

TweenHandle DOAnchorPosX(RectTransform& r, float end, float duration) {
    RectTransform* p = &r;
    return Manager(r).To([p] { return p->AnchoredPosition().x; },
                         [p](float x) {
                             // Reads y afresh at each step instead of keeping the starting one, so
                             // a DOAnchorPosY can run alongside. If that tween has brought y to
                             // 40, this step writes {x, 40}.
                             p->SetAnchoredPosition({x, p->AnchoredPosition().y});
                         },
                         end, duration, p, &r.gameObject());
}

TweenHandle DOAnchorPosY(RectTransform& r, float end, float duration) {
    RectTransform* p = &r;
    return Manager(r).To([p] { return p->AnchoredPosition().y; },
                         [p](float y) {
                             // Takes the current x for the same reason, leaving horizontal
                             // movement to others.
                             p->SetAnchoredPosition({p->AnchoredPosition().x, y});
                         },
                         end, duration, p, &r.gameObject());
}

}  // namespace engine
