#pragma once

namespace seoga {

/// The user's options. Volumes run from 0 to 1.
struct OptionData {
    void LoadData();
    void SaveData() const;

    float BGMVolume = 1;
    float EffectVolume = 1;
    float VoiceVolume = 1;
    bool bPushEnable = true;
};

}  // namespace seoga
