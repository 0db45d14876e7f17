/*
 * Resizes an image's rect to its atlas sprite and leaves it untouched when any lookup fails.
 */
#include "engine/ui/Image.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = Rect();
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    if (!rt || !ui || _sprite.empty()) return;
    if (const Sprite* s = ui->Atlas().Find(_sprite)) {
        // With both anchors equal, the size delta is the full size.
        rt->SetAnchorMax(rt->AnchorMin());
        rt->SetSizeDelta({static_cast<float>(s->width), static_cast<float>(s->height)});
    }
}

}  // namespace engine
