/*
 * Holds the run's one DataManager and gives typed access to the preference store. The getters and
 * setters are static and pass straight to Preferences, with bools kept as ints, so they don't
 * touch the shared object. The button sound and the two report calls do go through shared(), which
 * makes the object on first use.
 */
#include "data/DataManager.h"

#include "core/HString.h"
#include "data/SystemType.h"
#include "engine/PerRun.h"
#include "engine/Resources.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace seoga {

DataManager& DataManager::shared() {
    return PerRun<DataManager>();
}

DataManager::DataManager() {
    CheckOS();
}

void DataManager::CheckOS() {
    nSystemType = SystemType::kAndroid;
    bIsAndroid = true;
    bIsIOS = bIsWindows = bIsWebPlayer = false;

    // Lower-cased so that a name such as "Windows 10" matches. Only CallExternFunc changes there;
    // the flags above stay those of Android.
    HString system(Device::OperatingSystem());
    system.ToLowerString();
    if (HString::Find(system, "windows") >= 0) CallExternFunc = false;
}

int DataManager::GetInt(std::string_view a_strKey, int a_nDefault) {
    return Preferences::GetInt(a_strKey, a_nDefault);
}

bool DataManager::GetBool(std::string_view a_strKey, bool a_bDefault) {
    // SetBool writes 0 or 1, so -1 can stand for a key that was never set. A stored 0 is thus
    // still told apart from a missing key when the default is true.
    constexpr int kAbsent = -1;
    const int value = GetInt(a_strKey, kAbsent);
    return value == kAbsent ? a_bDefault : value != 0;
}

float DataManager::GetFloat(std::string_view a_strKey, float a_fDefault) {
    return Preferences::GetFloat(a_strKey, a_fDefault);
}

std::string DataManager::GetString(std::string_view a_strKey, std::string_view a_strDefault) {
    return Preferences::GetString(a_strKey, a_strDefault);
}

void DataManager::SetInt(std::string_view a_strKey, int a_nValue) {
    Preferences::SetInt(a_strKey, a_nValue);
}

void DataManager::SetBool(std::string_view a_strKey, bool a_bValue) {
    SetInt(a_strKey, a_bValue);
}

void DataManager::SetFloat(std::string_view a_strKey, float a_fValue) {
    Preferences::SetFloat(a_strKey, a_fValue);
}

void DataManager::SetString(std::string_view a_strKey, std::string_view a_strValue) {
    Preferences::SetString(a_strKey, a_strValue);
}

AudioClipPtr DataManager::GetDefaultButtonSound() {
    // A reference to the member, so the assignment below keeps the clip for later calls. A failed
    // load leaves it null, and the next call tries again.
    AudioClipPtr& clip = shared().m_audioButtonSound;
    if (!clip) clip = Resources::LoadAudioClip("button");
    return clip;
}

void DataManager::ReportStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType) {
    GetAppData().server.ReportStatistics(a_strName, a_nIncrement, a_strType);
}

void DataManager::ReportMelkoStatistics(std::string_view a_strName, int a_nIncrement, std::string_view a_strType) {
    GetAppData().server.ReportMelkoStatistics(a_strName, a_nIncrement, a_strType);
}

}  // namespace seoga
