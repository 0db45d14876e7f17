/*
 * Registers the skin components by name, with functions that read their authored fields. Both
 * stands share ReadParts for the turntable, button and label, and the shop stand also reads its
 * purchases, pause and price icon. Wrong values are reported through the reader and reading
 * continues, so one pass can report several problems.
 */
#include "skins/SkinsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "skins/DefaultSkinOffer.h"
#include "skins/SkinOffer.h"
#include "skins/SkinsInstaller.h"

namespace game {

namespace {
using engine::FieldReader;

// turntable (required): the object the model stands on; button (required): an object with a Button
// on a world-space canvas; label (optional): the button's Text; buttonRoot (optional): what scales
// to show the button (its canvas).
void ReadParts(SkinStand& s, FieldReader& f) {
    engine::GameObject* turntable = f.Object("turntable");
    // Raised here only when the key is absent; a key that is present but yields no object passes
    // this check, and the turntable is then null.
    if (!turntable && !f.Has("turntable")) f.Problem("turntable", "missing; expected {\"ref\": \"<object path>\"}");
    auto* button = f.ComponentRef<engine::Button>("button");
    if (!button && !f.Has("button")) f.Problem("button", "missing; expected {\"ref\": \"<object with a Button>\"}");
    engine::GameObject* buttonRoot = f.Object("buttonRoot");
    s.SetParts(turntable ? &turntable->transform() : nullptr, button, f.ComponentRef<engine::Text>("label"),
               buttonRoot ? &buttonRoot->transform() : nullptr);
}
}  // namespace

void RegisterSkinsComponents(engine::ComponentRegistry& r) {
    r.Register<SkinsInstaller>("SkinsInstaller");
    r.Register<SkinOffer>("SkinOffer", [](SkinOffer& s, FieldReader& f) {
        ReadParts(s, f);
        std::vector<std::string> ids;
        if (const nlohmann::json* list = f.Raw("purchases")) {
            if (!list->is_array())
                f.Problem("purchases", "expected a list of purchase ids");
            else
                for (const auto& id : *list) {
                    // Bad entries are skipped and good ones kept: ["SKIN_1", 5] gives one id and
                    // one problem.
                    if (id.is_string())
                        ids.push_back(id.get<std::string>());
                    else
                        f.Problem("purchases", "expected purchase ids as strings");
                }
        }
        // Also reached when the field is absent or not a list, so a wrong type gives two problems.
        if (ids.empty()) f.Problem("purchases", "the stand offers no purchase");
        float hidden = f.Float("hiddenDuration", 3.0f);
        // Written as a negation so that NaN fails too; -1 or NaN is reported and replaced by 3,
        // while 0 is accepted.
        if (!(hidden >= 0)) {
            f.Problem("hiddenDuration", "expected seconds, 0 or more");
            hidden = 3.0f;
        }
        s.SetOffer(std::move(ids), hidden);
        s.SetPriceIcon(f.Object("priceIcon"));
    });
    r.Register<DefaultSkinOffer>("DefaultSkinOffer", [](DefaultSkinOffer& s, FieldReader& f) { ReadParts(s, f); });
}

}  // namespace game
