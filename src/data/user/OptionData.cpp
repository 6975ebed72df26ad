/*
 * Copies the options between this object and the preferences, under the same keys in both
 * directions.
 */
#include "data/user/OptionData.h"

#include "data/DataManager.h"
#include "data/PrefKeys.h"

namespace seoga {

void OptionData::LoadData() {
    // Supplies the fallbacks: a preference that was never stored gives the initial value, not what
    // this object holds at the moment.
    const OptionData defaults;
    BGMVolume = DataManager::GetFloat(PrefKey::kBGMVolume, defaults.BGMVolume);
    EffectVolume = DataManager::GetFloat(PrefKey::kEffectVolume, defaults.EffectVolume);
    VoiceVolume = DataManager::GetFloat(PrefKey::kVoiceVolume, defaults.VoiceVolume);
    bPushEnable = DataManager::GetBool(PrefKey::kPushOn, defaults.bPushEnable);
}

void OptionData::SaveData() const {
    DataManager::SetFloat(PrefKey::kBGMVolume, BGMVolume);
    DataManager::SetFloat(PrefKey::kEffectVolume, EffectVolume);
    DataManager::SetFloat(PrefKey::kVoiceVolume, VoiceVolume);
    DataManager::SetBool(PrefKey::kPushOn, bPushEnable);
}

}  // namespace seoga
