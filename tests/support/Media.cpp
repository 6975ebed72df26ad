/*
 * Makes test media in memory. Sounds and archives go through a file in a temporary folder, since
 * the libraries write them there, and are read back once closed.
 */
#include "support/Media.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <sndfile.h>
#include <zip.h>

#include "platform/Files.h"
#include "platform/Sound.h"
#include "support/TempFolder.h"

namespace seoga::Media {

Picture Solid(int a_nWidth, int a_nHeight, Rgba a_color) {
    Picture picture = Picture::Blank(a_nWidth, a_nHeight);
    // The pixels are a flat run of bytes, so the colour repeats: byte 5 takes a_color[1], the
    // green of the second pixel.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = a_color[i % a_color.size()];
    return picture;
}

Rgba PixelAt(const Picture& a_picture, int a_nX, int a_nY) {
    Rgba color{};
    std::copy_n(a_picture.At(a_nX, a_nY), color.size(), color.begin());
    return color;
}

Bytes Tone(float a_fSeconds, float a_fHertz, SoundFormat a_format) {
    constexpr double kLoudness = 0.25;
    // In the order of SoundFormat, whose number is the index.
    constexpr int kFormats[] = {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                                SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    std::vector<float> samples(std::lround(a_fSeconds * Sound::kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(kLoudness * std::sin(2 * std::numbers::pi * a_fHertz * i / Sound::kSampleRate));

    const TempFolder folder;
    SF_INFO info{.samplerate = Sound::kSampleRate, .channels = 1, .format = kFormats[int(a_format)]};
    SNDFILE* file = sf_open((folder / "tone").c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing completes the file, so it has to come before the reading.
    sf_close(file);
    return Files::Read(folder / "tone").value();
}

Bytes Zip(const std::vector<std::pair<std::string, Bytes>>& a_ltFiles) {
    const TempFolder folder;
    zip_t* zip = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : a_ltFiles) {
        // With false, libzip neither copies nor frees the bytes. It reads them in zip_close, so
        // a_ltFiles has to last until then, which the reference parameter ensures.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), false);
        zip_set_file_compression(zip, zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return Files::Read(folder / "zip").value();
}

}  // namespace seoga::Media
