/*
 * Keeps one on/off switch in two places, the preference store and the haptics platform, by writing
 * both whenever it is set. Reads come from the store, while pulses go to the platform without a
 * check here.
 */
#include "audio/VibrationsUtility.h"

#include "core/save/PreferenceExtensions.h"
#include "platform/IHaptics.h"

namespace game {

VibrationsUtility::VibrationsUtility(engine::Preferences& preferences, platform::IHaptics& haptics)
    : _preferences(preferences), _haptics(haptics) {
    bool active =
        _preferences.HasKey(VibrationActivityPref) ? PreferenceExtensions::GetBool(_preferences, VibrationActivityPref) : true;
    // Goes through the setter so that the platform learns the stored choice at construction.
    SetIsVibrationsActive(active);
}

bool VibrationsUtility::IsVibrationsActive() const {
    // Absent means allowed (the constructor writes it, but the store may be wiped under us).
    if (!_preferences.HasKey(VibrationActivityPref)) return true;
    return PreferenceExtensions::GetBool(_preferences, VibrationActivityPref);
}

void VibrationsUtility::SetIsVibrationsActive(bool active) {
    PreferenceExtensions::SetBool(_preferences, VibrationActivityPref, active);
    _haptics.SetHapticsActive(active);
}

void VibrationsUtility::Vibrate(VibrationType type) { _haptics.Play(type); }

}  // namespace game
