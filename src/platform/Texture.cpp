#include "platform/Texture.h"

#include <atomic>

namespace seoga {
namespace {

std::uint64_t NewStamp() {
    static std::atomic<std::uint64_t> lLast;
    return ++lLast;
}

}  // namespace

Texture::Texture(Picture a_picture) : m_picture(std::move(a_picture)), m_lStamp(NewStamp()) {}

TexturePtr Texture::Decode(ByteView a_file) {
    std::optional<Picture> picture = Picture::Decode(a_file);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

void Texture::Replace(Picture a_picture) {
    m_picture = std::move(a_picture);
    m_lStamp = NewStamp();
}

}  // namespace seoga
