/*
 * Passes loading and saving on to the user record, the options and the save slot, in that order.
 */
#include "data/AppData.h"

namespace seoga {

void AppData::LoadData() {
    user.LoadData();
    option.LoadData();
    game.LoadData();
}

void AppData::SaveData() {
    user.SaveData();
    option.SaveData();
    game.SaveData(false);
}

void AppData::ResetGameData() {
    game = SaveDataItem();
    game.ResetGameData();
}

}  // namespace seoga
