#pragma once

#include <optional>
#include <string>

#include "engine/draw/Sprite.h"
#include "platform/Sound.h"

/// What ships inside the app, by its path below resources/ without the file's extension. What is missing or damaged
/// gives an empty result. A picture or sound still in use is not loaded twice. Any thread.
namespace seoga::Resources {

/// Such as "String/config".
std::optional<std::string> LoadText(std::string_view a_strPath);
/// When a picture's pixels are decoded: now, or when it is first drawn.
enum class Decoding { Now, WhenDrawn };

/// Below art/, such as "theme/round". A picture already loaded stays as it was decoded.
SpritePtr LoadSprite(std::string_view a_strPath, Decoding a_decoding = Decoding::Now);
/// Below sounds/, such as "button".
AudioClipPtr LoadAudioClip(std::string_view a_strPath);

}  // namespace seoga::Resources
