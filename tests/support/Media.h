#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Picture.h"

/// Small pictures, sounds and archives for tests, made on the spot.
namespace seoga::Media {

using Rgba = std::array<std::uint8_t, Picture::kBytesPerPixel>;

Picture Solid(int a_nWidth, int a_nHeight, Rgba a_color);
Rgba PixelAt(const Picture& a_picture, int a_nX, int a_nY);

enum class SoundFormat { Wav, Ogg, Mp3 };

/// The file of a mono sine tone.
Bytes Tone(float a_fSeconds, float a_fHertz = 440, SoundFormat a_format = SoundFormat::Wav);

/// A zip of the named files, stored as they are.
Bytes Zip(const std::vector<std::pair<std::string, Bytes>>& a_ltFiles);

}  // namespace seoga::Media
