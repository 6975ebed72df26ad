#pragma once

#include "data/AppData.h"
#include "platform/Sound.h"

namespace seoga {

/// The root of the app's data: made on first use, on the main thread, and kept until the run ends.
/// Workers may read the platform flags and what AppValues allows them; everything else is for the main thread.
class DataManager {
public:
    static constexpr float fCameraSize = 4;
    static constexpr float fDevScreenWidth = 450;
    static constexpr float fDevScreenHeight = 800;
    static constexpr int HERO_COUNT = kHeroCount;

    static DataManager& shared();
    DataManager();

    /// Sets the platform flags: the app always presents itself as its Android build.
    void CheckOS();

    /// @name The preference store. Every write is saved at once.
    /// @{
    static int GetInt(std::string_view a_strKey, int a_nDefault = 0);
    static bool GetBool(std::string_view a_strKey, bool a_bDefault = false);
    static float GetFloat(std::string_view a_strKey, float a_fDefault = 0);
    static std::string GetString(std::string_view a_strKey, std::string_view a_strDefault = "");
    static void SetInt(std::string_view a_strKey, int a_nValue);
    static void SetBool(std::string_view a_strKey, bool a_bValue);
    static void SetFloat(std::string_view a_strKey, float a_fValue);
    static void SetString(std::string_view a_strKey, std::string_view a_strValue);
    /// @}

    /// Null when it cannot be loaded.
    static AudioClipPtr GetDefaultButtonSound();

    /// As the server client's operations of these names.
    static void ReportStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType = "");
    static void ReportMelkoStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType = "");

    AppData appData;

    /// The platform as the servers number it.
    int nSystemType = 0;
    bool bIsAndroid = false;
    bool bIsIOS = false;
    bool bIsWindows = false;
    bool bIsWebPlayer = false;
    /// While false, the Android bridge makes no outgoing call.
    bool CallExternFunc = true;

private:
    AudioClipPtr m_audioButtonSound;
};

inline AppData& GetAppData() {
    return DataManager::shared().appData;
}

}  // namespace seoga
