/*
 * Connects authored scene data to the monetization components. Each registration pairs a type name
 * with a function that reads the named fields and passes them to the component's setters, and a
 * separate check reads the two data tables without building a scene. Both report bad data as
 * problems instead of stopping.
 */
#include "monetization/MonetizationComponents.h"

#include "core/utils/ContentReader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetization/BoostView.h"
#include "monetization/BoostsViewController.h"
#include "monetization/MonetizationInstaller.h"
#include "monetization/PurchaseDataContainer.h"
#include "monetization/QuickSellButton.h"
#include "monetization/WorldBoostsConfig.h"

namespace game {

namespace {
// Lets a reference field be left out: when the reader finds no object the result is null, and the
// component gets a null transform.
engine::Transform* TransformRef(engine::FieldReader& f, const std::string& name) {
    engine::GameObject* o = f.Object(name);
    return o ? &o->transform() : nullptr;
}
}  // namespace

void RegisterMonetizationComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    r.Register<MonetizationInstaller>("MonetizationInstaller", [](MonetizationInstaller& m, FieldReader& f) {
        m.SetHudFile(f.String("hud", MonetizationInstaller::DefaultHud));
        m.SetHudCanvas(TransformRef(f, "hudCanvas"));
    });
    r.Register<BoostsViewController>("BoostsViewController", [](BoostsViewController& b, FieldReader& f) {
        b.SetShowBoostFrequency(f.Float("showBoostFrequency", 45.0f));
    });
    r.Register<BoostView>("BoostView", [](BoostView& v, FieldReader& f) {
        std::string name = f.String("purchaseId");
        auto id = PurchaseIdFromName(name);
        // An unknown name is reported but does not end the reading: the parts are still collected
        // and the view is configured with PurchaseId::NONE.
        if (!id) f.Problem("purchaseId", "unknown purchase \"" + name + "\"");
        BoostView::Parts parts;
        parts.actionButton = f.ComponentRef<engine::Button>("actionButton");
        parts.timerText = f.ComponentRef<engine::Text>("timerText");
        parts.timerTransform = TransformRef(f, "timerTransform");
        parts.ribbonTransform = TransformRef(f, "ribbonTransform");
        parts.keyIcon = TransformRef(f, "keyIcon");
        parts.adIcon = TransformRef(f, "adIcon");
        v.Configure(id.value_or(PurchaseId::NONE), parts, f.Float("visibleBoostsDuration", 12.0f));
    });
    r.Register<QuickSellButton>("QuickSellButton", [](QuickSellButton& q, FieldReader& f) {
        q.SetSellButton(f.ComponentRef<engine::Button>("sellButton"));
    });
}

// Reads each table with the same Read function the loading code can use and appends what the
// readers found. Entries already in the list stay, so several checks can share one list, and
// problems in the catalogue do not keep the boost table from being read.
void CheckMonetizationData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    {
        ContentReader reader(assetsDir / PurchaseDataContainer::FileName);
        PurchaseDataContainer::Read(reader);
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    }
    ContentReader reader(assetsDir / WorldBoostsConfig::FileName);
    WorldBoostsConfig::Read(reader);
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
}

}  // namespace game
