#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/draw/Sprite.h"
#include "platform/Sound.h"

namespace seoga {

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

/// A zip of texts, pictures and sounds, each named by its file's name without folder and extension.
/// An asset that is missing, of another kind or damaged gives an empty result. A picture or sound that is still in use
/// is not decoded twice. Any thread.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Reads only the list of assets and keeps the file open. Both give null for what is no bundle.
    static BundlePtr Open(const std::filesystem::path& a_path);
    static BundlePtr FromBytes(Bytes a_file);
    ~Bundle();

    /// Whether there is an asset of that name, of any kind.
    bool Contains(std::string_view a_strName) const { return m_dicAssets.contains(a_strName); }

    std::optional<std::string> LoadText(std::string_view a_strName);
    SpritePtr LoadSprite(std::string_view a_strName);
    AudioClipPtr LoadAudioClip(std::string_view a_strName);

    /// The same, decoded off the main thread. The task keeps the bundle alive.
    Task<SpritePtr> LoadSpriteAsync(std::string a_strName);
    Task<AudioClipPtr> LoadAudioClipAsync(std::string a_strName);

private:
    class Archive;

    /// All that goes by one name: the numbers of its entries in the archive, and what was made of them.
    struct Asset {
        std::optional<std::size_t> nText, nPicture, nSound;
        /// Held while decoding, so that a second asker waits for the first one's result.
        std::mutex mutex;
        std::weak_ptr<Texture> pTexture;
        std::weak_ptr<const Sprite> pSprite;
        std::weak_ptr<const AudioClip> pClip;
    };

    explicit Bundle(std::unique_ptr<Archive> a_pArchive);
    static BundlePtr FromArchive(std::unique_ptr<Archive> a_pArchive);
    Asset* Find(std::string_view a_strName);

    const std::unique_ptr<Archive> m_pArchive;
    /// No name is added after the constructor, so finding one needs no lock.
    std::map<std::string, Asset, std::less<>> m_dicAssets;
};

}  // namespace seoga
