#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "platform/Sound.h"

/// What ships inside the app, by its path below resources/ without the file's extension. What is missing or damaged
/// gives an empty result. A picture or sound still in use is not loaded twice. Any thread.
namespace seoga::Resources {

/// Such as "String/config".
std::optional<std::string> LoadText(std::string_view a_strPath);
/// Below art/, such as "theme/round". Its pixels are decoded when it is first drawn: a screen names many pictures
/// that it shows only now and then, or never.
SpritePtr LoadSprite(std::string_view a_strPath);
/// Below sounds/, such as "button".
AudioClipPtr LoadAudioClip(std::string_view a_strPath);
/// The same for each path, in order; those not yet loaded are read and checked side by side, on threads that have
/// all ended when this returns.
std::vector<AudioClipPtr> LoadAudioClips(std::span<const std::string_view> a_paths);

/// Forgets the pictures and sounds that nothing holds any more, and gives the freed memory back to the system.
void UnloadUnused();

}  // namespace seoga::Resources
