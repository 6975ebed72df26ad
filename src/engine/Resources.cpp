/*
 * Finds the app's texts, pictures and sounds by trying file extensions in turn, and shares each
 * picture or sound for as long as something holds it. The maps in Loaded keep weak pointers, so
 * they find what is in use without keeping it alive; small pictures are also held strongly. One
 * mutex guards this state for all threads. LoadAudioClips releases it while its own threads read
 * files, then takes it again to record the results.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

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
    // Strong references that UnloadUnused leaves alone, so these sprites stay in dicSprites until
    // Loaded is destroyed.
    std::vector<SpritePtr> ltKeptSprites;
};

std::optional<Bytes> ReadAny(std::string_view a_strFolder, std::string_view a_strPath,
                             std::initializer_list<const char*> a_extensions) {
    for (const char* extension : a_extensions) {
        const auto path = Files::Inside(Platform::ResourceFolder() / a_strFolder, std::string(a_strPath) + extension);
        // The first extension whose file exists decides: with both a .png and a .jpg present, the
        // .png is read and the .jpg is not tried.
        if (path && Files::Exists(*path)) return Files::Read(*path);
    }
    return std::nullopt;
}

AudioClipPtr ReadAudioClip(std::string_view a_strPath) {
    auto file = ReadAny("sounds", a_strPath, {".ogg", ".mp3"});
    return file ? AudioClip::Decode(std::move(*file), std::string(a_strPath)) : nullptr;
}

}  // namespace

std::optional<std::string> LoadText(std::string_view a_strPath) {
    const auto file = ReadAny(".", a_strPath, {".txt", ".json", ".xml"});
    if (!file) return std::nullopt;
    return std::string(AsText(*file));
}

SpritePtr LoadSprite(std::string_view a_strPath) {
    Loaded& loaded = PerRun<Loaded>();
    // Held through the whole load, so a second thread that asks for the same path waits and then
    // finds the first one's sprite.
    const std::scoped_lock lock(loaded.mutex);
    // This adds an empty entry for a new path. If the load fails, the entry stays empty, so the
    // next call tries the files again and UnloadUnused can remove it.
    auto& known = loaded.dicSprites[std::string(a_strPath)];
    if (SpritePtr inUse = known.lock()) return inUse;

    std::optional<Bytes> file = ReadAny("art", a_strPath, {".png", ".jpg"});
    if (!file) return nullptr;
    const SpritePtr whole = Sprite::Create(Texture::DecodeWhenUsed(std::move(*file)));
    if (!whole) return nullptr;

    // A copy of its own, still writable, so that the name can be set before the sprite is shared.
    const auto sprite = std::make_shared<Sprite>(*whole);
    sprite->strName = std::filesystem::path(a_strPath).filename();
    // Widened before multiplying, so that the product is not computed in a narrower type.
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

    AudioClipPtr clip = ReadAudioClip(a_strPath);
    known = clip;
    return clip;
}

std::vector<AudioClipPtr> LoadAudioClips(std::span<const std::string_view> a_paths) {
    Loaded& loaded = PerRun<Loaded>();
    std::vector<AudioClipPtr> clips(a_paths.size());
    std::vector<std::size_t> missing;
    {
        const std::scoped_lock lock(loaded.mutex);
        for (std::size_t i = 0; i < a_paths.size(); ++i) {
            const auto known = loaded.dicClips.find(a_paths[i]);
            if (known != loaded.dicClips.end()) clips[i] = known->second.lock();
            // A path given twice is read once. For the paths a, b, a with none loaded, missing is
            // 0, 1; clips[2] stays null until the last loop fills it from the entry that clips[0]
            // made.
            const bool isAskedBefore =
                std::ranges::any_of(missing, [&](std::size_t a_nAt) { return a_paths[a_nAt] == a_paths[i]; });
            if (!clips[i] && !isAskedBefore) missing.push_back(i);
        }
    }

    // Checking a sound reads its headers, which takes most of a millisecond; the start checks two dozen.
    {
        std::atomic<std::size_t> next = 0;
        const auto read = [&] {
            // The counter hands each index to one thread, and each index in missing names a
            // different element of clips, so the writes need no lock.
            for (std::size_t n; (n = next++) < missing.size();) clips[missing[n]] = ReadAudioClip(a_paths[missing[n]]);
        };
        // hardware_concurrency may return 0, hence the floor of 2. With nothing missing the count
        // is 0 and no thread starts.
        const std::size_t count =
            std::min<std::size_t>(missing.size(), std::max(2u, std::thread::hardware_concurrency()));
        // Declared after next and read, so that leaving the block joins the threads before the
        // counter they share is gone. The results are complete from there on.
        std::vector<std::jthread> readers;
        readers.reserve(count);
        for (std::size_t i = 0; i < count; ++i) readers.emplace_back(read);
    }

    const std::scoped_lock lock(loaded.mutex);
    for (std::size_t i = 0; i < a_paths.size(); ++i) {
        auto& known = loaded.dicClips[std::string(a_paths[i])];
        // Another thread may have loaded the same path while the mutex was free. Its clip wins and
        // ours is dropped, so that callers share one.
        if (AudioClipPtr inUse = known.lock())
            clips[i] = inUse;
        else
            known = clips[i];
    }
    return clips;
}

void UnloadUnused() {
    {
        Loaded& loaded = PerRun<Loaded>();
        const std::scoped_lock lock(loaded.mutex);
        // An expired entry has no holder left, so erasing it takes nothing from a caller; a later
        // load simply fills a new one.
        const auto isGone = [](const auto& a_entry) { return a_entry.second.expired(); };
        std::erase_if(loaded.dicSprites, isGone);
        std::erase_if(loaded.dicClips, isGone);
    }
    Platform::ReturnFreedMemory();
}

}  // namespace seoga::Resources
