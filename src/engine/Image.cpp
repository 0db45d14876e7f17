/*
 * Sizes an image's rectangle to the width and height of its sprite in the UI atlas, first setting
 * both anchors equal; without a rectangle, UI system or known sprite, nothing changes.
 */
#include "engine/Image.h"

#include "engine/RectTransform.h"
#include "engine/SpriteAtlas.h"
#include "engine/UiSystem.h"
#include "engine/World.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = Rect();
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    if (!rt || !ui || _sprite.empty()) return;
    if (const Sprite* s = ui->Atlas().Find(_sprite)) {
        rt->SetAnchorMax(rt->AnchorMin());
        rt->SetSizeDelta({static_cast<float>(s->width), static_cast<float>(s->height)});
    }
}

}  // namespace engine
