#pragma once

#include "data/records/LaunchOffers.h"
#include "data/server/DBItem.h"
#include "data/server/ServerData.h"
#include "data/settings/AppValues.h"
#include "data/user/DeviceData.h"
#include "data/user/OptionData.h"
#include "data/user/SaveDataItem.h"
#include "data/user/UserData.h"
#include "engine/Ref.h"

namespace seoga {

class ResManager;

/// Every long-lived record of the app. A reference to it or to a member holds for the whole run.
class AppData {
public:
    AppData() = default;
    AppData(const AppData&) = delete;
    AppData& operator=(const AppData&) = delete;

    /// The user record, the options and the save slot, from and to the device.
    void LoadData();
    void SaveData();
    /// Starts over with a fresh save slot, on the device only.
    void ResetGameData();

    AppValues appValue;
    UserData user;
    OptionData option;
    DeviceData device;
    SaveDataItem game;
    LaunchOffers offers;
    /// Null until the catalogue is created, which fills it in.
    Ref<ResManager> resManager;
    ServerData server{*this};
    DBItem dbItem;
};

}  // namespace seoga
