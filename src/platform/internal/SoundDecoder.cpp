#include "platform/internal/SoundDecoder.h"

#include <algorithm>

namespace seoga {
namespace {

SoundDecoder& Self(void* a_pDecoder) {
    return *static_cast<SoundDecoder*>(a_pDecoder);
}

}  // namespace

SoundDecoder::SoundDecoder(ByteView a_file) : m_file(a_file) {
    SF_VIRTUAL_IO access{
        .get_filelen = [](void* a_pSelf) -> sf_count_t { return std::ssize(Self(a_pSelf).m_file); },
        .seek = [](sf_count_t a_lOffset, int a_nOrigin,
                   void* a_pSelf) { return Self(a_pSelf).SeekBytes(a_lOffset, a_nOrigin); },
        .read = [](void* a_pTarget, sf_count_t a_lCount,
                   void* a_pSelf) { return Self(a_pSelf).ReadBytes(a_pTarget, a_lCount); },
        .tell = [](void* a_pSelf) { return Self(a_pSelf).m_lOffset; },
    };
    m_pSound.reset(sf_open_virtual(&access, SFM_READ, &m_info, this));
}

bool SoundDecoder::IsValid() const {
    return m_pSound && SampleRate() > 0 && ChannelCount() <= 2 && FrameCount() > 0 && FrameCount() != SF_COUNT_MAX;
}

void SoundDecoder::Seek(std::int64_t a_lFrame) {
    sf_seek(m_pSound.get(), a_lFrame, SEEK_SET);
}

std::size_t SoundDecoder::Read(std::span<float> a_samples) {
    const sf_count_t frames = sf_readf_float(m_pSound.get(), a_samples.data(), std::ssize(a_samples) / ChannelCount());
    return std::max<sf_count_t>(frames, 0) * ChannelCount();
}

sf_count_t SoundDecoder::SeekBytes(sf_count_t a_lOffset, int a_nOrigin) {
    const sf_count_t size = std::ssize(m_file);
    const sf_count_t origin = a_nOrigin == SEEK_SET ? 0 : a_nOrigin == SEEK_CUR ? m_lOffset : size;
    return m_lOffset = origin + std::clamp(a_lOffset, -origin, size - origin);
}

sf_count_t SoundDecoder::ReadBytes(void* a_pTarget, sf_count_t a_lCount) {
    const sf_count_t count = std::clamp<sf_count_t>(a_lCount, 0, std::ssize(m_file) - m_lOffset);
    std::copy_n(m_file.data() + m_lOffset, count, static_cast<std::uint8_t*>(a_pTarget));
    m_lOffset += count;
    return count;
}

}  // namespace seoga
