/*
 * Holds pixels that are either given at once or decoded from the kept file at the first
 * GetPicture. The once flag lets several threads ask at the same time: one decodes and the others
 * wait for its result.
 */
#include "platform/Texture.h"

#include <atomic>

#include "platform/Log.h"

namespace seoga {
namespace {

// Counts from 1 across all textures, so 0 is never handed out.
std::uint64_t NewStamp() {
    static std::atomic<std::uint64_t> lLast;
    return ++lLast;
}

}  // namespace

Texture::Texture(Picture a_picture)
    : m_pPicture(std::make_shared<const Picture>(std::move(a_picture))),
      m_nWidth(m_pPicture->nWidth),
      m_nHeight(m_pPicture->nHeight),
      m_lStamp(NewStamp()) {
    // Uses up the flag, so that GetPicture does not decode the empty m_file over this picture.
    std::call_once(m_decoded, [] {});
}

Texture::Texture(Undecoded, Bytes a_file, int a_nWidth, int a_nHeight)
    : m_file(std::move(a_file)),
      m_pPicture(std::make_shared<const Picture>()),
      m_nWidth(a_nWidth),
      m_nHeight(a_nHeight),
      m_lStamp(NewStamp()) {}

TexturePtr Texture::Decode(ByteView a_file) {
    std::optional<Picture> picture = Picture::Decode(a_file);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

TexturePtr Texture::DecodeWhenUsed(Bytes a_file) {
    const auto size = Picture::SizeOf(a_file);
    if (!size) return nullptr;
    // The constructor is private, out of reach for make_shared.
    return std::shared_ptr<Texture>(new Texture(Undecoded{}, std::move(a_file), size->first, size->second));
}

const Picture& Texture::GetPicture() const {
    std::call_once(m_decoded, [this] {
        std::optional<Picture> picture = Picture::Decode(m_file);
        // What was drawn at the header's size keeps that size.
        if (!picture || picture->nWidth != m_nWidth || picture->nHeight != m_nHeight) {
            Log::Warning("a picture of {} x {} does not decode", m_nWidth, m_nHeight);
            picture = Picture::Blank(m_nWidth, m_nHeight);
        }
        m_pPicture = std::make_shared<const Picture>(std::move(*picture));
        Bytes().swap(m_file);
    });
    return *m_pPicture;
}

std::shared_ptr<const Picture> Texture::SharedPicture() const {
    // Until this call a texture made by DecodeWhenUsed has only an empty picture.
    GetPicture();
    return m_pPicture;
}

void Texture::Replace(Picture a_picture) {
    // Settles the decoding first; otherwise a later GetPicture would overwrite the new picture
    // with the old file's.
    GetPicture();
    m_pPicture = std::make_shared<const Picture>(std::move(a_picture));
    m_nWidth = m_pPicture->nWidth;
    m_nHeight = m_pPicture->nHeight;
    m_lStamp = NewStamp();
}

}  // namespace seoga
