#pragma once
// UiTweens: tween shortcuts for UI and audio targets (canvas group and graphic fades, colours,
// fill amounts, slider values, rect sizes and positions, audio source volume). Each targets
// the component (so TweenManager::Of(world).Kill(&component) stops it) and dies with its object.
#include "engine/base/Math.h"
#include "engine/tweens/TweenHandle.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

TweenHandle DOFade(CanvasGroup& g, float end, float duration);
TweenHandle DOFade(Graphic& g, float end, float duration);
TweenHandle DOFade(AudioSource& s, float end, float duration);
TweenHandle DOColor(Graphic& g, const Color& end, float duration);
TweenHandle DOFillAmount(Image& i, float end, float duration);
TweenHandle DOValue(Slider& s, float end, float duration);
TweenHandle DOSizeDelta(RectTransform& r, const Vec2& end, float duration);
TweenHandle DOAnchorPos(RectTransform& r, const Vec2& end, float duration);
TweenHandle DOAnchorPosX(RectTransform& r, float end, float duration);
TweenHandle DOAnchorPosY(RectTransform& r, float end, float duration);

}  // namespace engine
