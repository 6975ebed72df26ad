#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/Geometry.h"
#include "platform/Picture.h"

namespace seoga {

/// A picture that can be drawn. Made on any thread; the window keeps its own copy until the texture is gone.
class Texture {
public:
    explicit Texture(Picture a_picture);

    /// Null when the file is no picture.
    static std::shared_ptr<Texture> Decode(ByteView a_file);
    /// Reads only the header now and decodes the pixels when they are first asked for, on whichever thread asks, so
    /// that a picture that is never shown takes no memory. Pixels that then fail to decode are transparent. Null when
    /// the header is no picture's.
    static std::shared_ptr<Texture> DecodeWhenUsed(Bytes a_file);

    /// Any thread. Replace makes a reference to the pixels before it dangle.
    const Picture& GetPicture() const;
    /// The same pixels, which stay as they are while held, also after Replace: for reading on another thread.
    std::shared_ptr<const Picture> SharedPicture() const;
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    Vec2 Size() const { return {Width(), Height()}; }

    /// Main thread only, once the texture is shared.
    void Replace(Picture a_picture);
    /// Names these pixels: no other texture has it, and Replace changes it.
    std::uint64_t Stamp() const { return m_lStamp; }

private:
    struct Undecoded {};
    Texture(Undecoded, Bytes a_file, int a_nWidth, int a_nHeight);

    mutable std::once_flag m_decoded;
    /// The file, until it is decoded.
    mutable Bytes m_file;
    /// Never null.
    mutable std::shared_ptr<const Picture> m_pPicture;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::uint64_t m_lStamp;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace seoga
