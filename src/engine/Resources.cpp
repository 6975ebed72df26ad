#include "engine/Resources.h"

#include <map>

#include "engine/PerRun.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace seoga::Resources {
namespace {

/// Every popup uses the theme's small pictures, so those stay loaded between popups.
constexpr std::size_t kKeptPictureBytes = std::size_t{128} * 1024;

struct Loaded {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> dicSprites;
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> dicClips;
    std::vector<SpritePtr> ltKeptSprites;
};

std::optional<Bytes> ReadAny(std::string_view a_strFolder, std::string_view a_strPath,
                             std::initializer_list<const char*> a_extensions) {
    for (const char* extension : a_extensions) {
        const auto path = Files::Inside(Platform::ResourceFolder() / a_strFolder, std::string(a_strPath) + extension);
        if (path && Files::Exists(*path)) return Files::Read(*path);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LoadText(std::string_view a_strPath) {
    const auto file = ReadAny(".", a_strPath, {".txt", ".json", ".xml"});
    if (!file) return std::nullopt;
    return std::string(AsText(*file));
}

SpritePtr LoadSprite(std::string_view a_strPath) {
    Loaded& loaded = PerRun<Loaded>();
    const std::scoped_lock lock(loaded.mutex);
    auto& known = loaded.dicSprites[std::string(a_strPath)];
    if (SpritePtr inUse = known.lock()) return inUse;

    std::optional<Bytes> file = ReadAny("art", a_strPath, {".png", ".jpg"});
    if (!file) return nullptr;
    const SpritePtr whole = Sprite::Create(Texture::DecodeWhenUsed(std::move(*file)));
    if (!whole) return nullptr;

    const auto sprite = std::make_shared<Sprite>(*whole);
    sprite->strName = std::filesystem::path(a_strPath).filename();
    const auto bytes = std::size_t(sprite->texture->Width()) * sprite->texture->Height() * Picture::kBytesPerPixel;
    if (bytes <= kKeptPictureBytes) loaded.ltKeptSprites.push_back(sprite);
    known = sprite;
    return sprite;
}

AudioClipPtr LoadAudioClip(std::string_view a_strPath) {
    Loaded& loaded = PerRun<Loaded>();
    const std::scoped_lock lock(loaded.mutex);
    auto& known = loaded.dicClips[std::string(a_strPath)];
    if (AudioClipPtr inUse = known.lock()) return inUse;

    auto file = ReadAny("sounds", a_strPath, {".ogg", ".mp3"});
    AudioClipPtr clip = file ? AudioClip::Decode(std::move(*file), std::string(a_strPath)) : nullptr;
    known = clip;
    return clip;
}

void UnloadUnused() {
    {
        Loaded& loaded = PerRun<Loaded>();
        const std::scoped_lock lock(loaded.mutex);
        const auto isGone = [](const auto& a_entry) { return a_entry.second.expired(); };
        std::erase_if(loaded.dicSprites, isGone);
        std::erase_if(loaded.dicClips, isGone);
    }
    Platform::ReturnFreedMemory();
}

}  // namespace seoga::Resources
