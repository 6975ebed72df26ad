#pragma once

#include <string_view>

#include "novel/TqNovelSerialItem.h"
#include "novel/tables/TqResourceTable.h"

/// What the reader and its ending popup both do with pictures. Main thread only.
namespace seoga::TqPictures {

/// The picture that the load prepared, else the one loaded by name now. Null when there is none.
SpritePtr Of(const TqPreDataItem& a_row);

/// Saves the picture in the capture folder as "<novel>-<episode>-<suffix>.png" and tells the gallery. Without a
/// capture folder it shows an alert.
void Capture(const SpritePtr& a_sprite, const TqNovelSerialItem& a_episode, std::string_view a_strSuffix);

}  // namespace seoga::TqPictures
