/*
 * Gives the reader one shared object for its capture folder, reading state and platform flags,
 * with static shortcuts to the application's server addresses and default button sound.
 */
#include "novel/TqDataManager.h"

#include "core/HString.h"
#include "data/DataManager.h"
#include "data/SystemType.h"
#include "engine/PerRun.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace seoga {

TqDataManager::AppData::AppData() : strCaptureDirPath(Platform::DataFolder().string()) {}

TqDataManager& TqDataManager::shared() {
    return PerRun<TqDataManager>();
}

void TqDataManager::CheckOS() {
    HString system(Device::OperatingSystem());
    system.ToLowerString();
    nSystemType = SystemType::kAndroid;
    // An index of 0 counts as a match, so a name that starts with the word, such as "Windows 10",
    // is recognised.
    bIsWindows = HString::Find(system, "windows") >= 0;
    bIsAndroid = !bIsWindows;
    bIsIOS = bIsWebPlayer = false;
}

std::string TqDataManager::XML_SERVER_URL() {
    return GetAppData().appValue.strMelkoFileBaseURL();
}

std::string TqDataManager::CDN_SERVER_URL() {
    return GetAppData().appValue.strMelkoCdnBaseURL();
}

AudioClipPtr TqDataManager::GetDefaultButtonSound() {
    return DataManager::GetDefaultButtonSound();
}

}  // namespace seoga
