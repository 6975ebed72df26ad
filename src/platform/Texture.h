#pragma once

#include <cstdint>
#include <memory>

#include "platform/Geometry.h"
#include "platform/Picture.h"

namespace seoga {

/// A picture that can be drawn. Made on any thread; the window keeps its own copy until the texture is gone.
class Texture {
public:
    explicit Texture(Picture a_picture);

    /// Null when the file is no picture.
    static std::shared_ptr<Texture> Decode(ByteView a_file);

    const Picture& GetPicture() const { return m_picture; }
    int Width() const { return m_picture.nWidth; }
    int Height() const { return m_picture.nHeight; }
    Vec2 Size() const { return {Width(), Height()}; }

    /// Main thread only, once the texture is shared.
    void Replace(Picture a_picture);
    /// Names these pixels: no other texture has it, and Replace changes it.
    std::uint64_t Stamp() const { return m_lStamp; }

private:
    Picture m_picture;
    std::uint64_t m_lStamp;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace seoga
