/*
 * Collects localization keys into one set: literals, two constants of the skin purchase view, and
 * the texts of purchase ids, resource types and truck characteristics. The last three are read
 * from the name table and the enums, so an entry added inside those ranges is picked up without a
 * change here. A key written out as a literal elsewhere has to be added by hand.
 */
#include "ui/UiTerms.h"

#include "economy/GameResourcesType.h"
#include "economy/TruckCharacteristicType.h"
#include "monetization/PurchaseId.h"
#include "ui/PurchaseViews.h"

namespace game {

std::set<std::string> UiTerms() {
    std::set<std::string> terms{"ON",
                                "OFF",
                                "QUALITY_HIGH",
                                "QUALITY_LOW",
                                "FREE",
                                "BONUS_VIDEO_UNAVAILABLE",
                                "BONUS_VIDEO_FAILED",
                                "UNLOCKED",
                                "STORAGE_IS_FULL",
                                SkinPurchaseView::LOCALIZE_USED,
                                SkinPurchaseView::LOCALIZE_APPLY};
    // Purchase descriptions without content of their own are their id's text.
    for (const auto& [id, name] : PurchaseIdNames) terms.emplace(name);
    // Both ends are included, so the values from MONEY to EXP must be consecutive and each have a
    // text.
    for (int v = static_cast<int>(GameResourcesType::MONEY); v <= static_cast<int>(GameResourcesType::EXP); ++v)
        terms.emplace(ToString(static_cast<GameResourcesType>(v)));
    // Starts at 1, which leaves out the value 0; a characteristic placed after COLLECTING_TIME
    // would be left out too.
    for (int v = 1; v <= static_cast<int>(TruckCharacteristicType::COLLECTING_TIME); ++v)
        terms.emplace(ToString(static_cast<TruckCharacteristicType>(v)));
    // The desktop's controls and display screens and the captions.
    for (const char* term :
         {"CONTROLS_HINT", "CONTROLS_PRESS_KEY", "DISPLAY_FPS", "DISPLAY_FRAME_CAP_OFF", "DISPLAY_PERCENT", "CAPTION_HIT",
          "CAPTION_STORAGE_FULL", "CAPTION_BOOST_ENDED", "KEY_UP", "KEY_DOWN", "KEY_LEFT", "KEY_RIGHT", "KEY_SPACE",
          "KEY_BACKSPACE", "KEY_ENTER", "CAPTION_PAD_CONNECTED", "CAPTION_PAD_DISCONNECTED"})
        terms.emplace(term);
    return terms;
}

}  // namespace game
