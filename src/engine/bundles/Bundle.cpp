/*
 * Serves the texts, pictures and sounds of one zip by name. Open and FromBytes wrap the zip in an
 * Archive, and the constructor turns its entry list into a map from names to entry numbers;
 * content is read when a Load method asks for it. An asset's mutex covers decoding and the weak
 * pointers to the results, the Archive's mutex covers listing and reading. They are taken in that
 * order, so two loading threads cannot block each other for good.
 */
#include "engine/bundles/Bundle.h"

#include <zip.h>

#include "engine/OffThread.h"
#include "platform/Log.h"
#include "platform/internal/Handle.h"

namespace seoga {
namespace {

constexpr std::size_t kLargestAsset = 256 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void WarnDamaged(std::string_view a_strName) {
    Log::Warning("The bundled asset {} is damaged", a_strName);
}

}  // namespace

/// The zip itself, which reads for one thread at a time.
class Bundle::Archive {
public:
    // A zip that cannot be opened leaves m_pZip null. EntryNames then gives an empty list, and
    // FromArchive turns that into a null bundle.
    explicit Archive(const std::filesystem::path& a_path) : m_pZip(zip_open(a_path.c_str(), ZIP_RDONLY, nullptr)) {}

    explicit Archive(Bytes a_file) : m_file(std::move(a_file)) {
        // The false keeps libzip from freeing the buffer, which it reads in place, so m_file has
        // to stay as it is while the zip is open.
        zip_source_t* source = zip_source_buffer_create(m_file.data(), m_file.size(), false, nullptr);
        if (!source) return;
        m_pZip.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        // An opened zip owns the source; after a failed open it still belongs to the caller.
        if (!m_pZip) zip_source_free(source);
    }

    /// Empty when it is no zip.
    std::vector<std::filesystem::path> EntryNames() {
        const std::scoped_lock lock(m_mutex);
        std::vector<std::filesystem::path> names;
        for (zip_int64_t i = 0; m_pZip && i < zip_get_num_entries(m_pZip.get(), 0); ++i) {
            const char* name = zip_get_name(m_pZip.get(), i, ZIP_FL_ENC_RAW);
            // A nameless entry still takes a place, since the position in this list is the number
            // that Read expects.
            names.emplace_back(name ? name : "");
        }
        return names;
    }

    std::optional<Bytes> Read(std::size_t a_nEntry) {
        const std::scoped_lock lock(m_mutex);
        zip_stat_t entry{};
        // The size is checked before it is used to allocate: an entry that claims 300 MiB gives
        // nothing, as the limit is 256 MiB.
        if (zip_stat_index(m_pZip.get(), a_nEntry, 0, &entry) != 0 || entry.size > kLargestAsset) return std::nullopt;
        const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(m_pZip.get(), a_nEntry, 0));
        Bytes content(entry.size);
        if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content)) return std::nullopt;
        // The checksum is compared only by a read that meets the end.
        char beyond = 0;
        if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
        return content;
    }

private:
    std::mutex m_mutex;
    /// Empty when the zip is on disk.
    const Bytes m_file;
    // Declared after m_file, so that it is destroyed first, while the buffer it reads from still
    // exists.
    Handle<zip_t, zip_discard> m_pZip;
};

BundlePtr Bundle::Open(const std::filesystem::path& a_path) {
    return FromArchive(std::make_unique<Archive>(a_path));
}

BundlePtr Bundle::FromBytes(Bytes a_file) {
    return FromArchive(std::make_unique<Archive>(std::move(a_file)));
}

BundlePtr Bundle::FromArchive(std::unique_ptr<Archive> a_pArchive) {
    const BundlePtr bundle(new Bundle(std::move(a_pArchive)));
    return bundle->m_dicAssets.empty() ? nullptr : bundle;
}

Bundle::Bundle(std::unique_ptr<Archive> a_pArchive) : m_pArchive(std::move(a_pArchive)) {
    const std::vector<std::filesystem::path> entries = m_pArchive->EntryNames();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only the last part of the path counts: "ui/coin.png" and "fx/coin.ogg" share the asset
        // "coin", while a later "coin.jpg" replaces the number of the first picture. Files with
        // other extensions add no name.
        const std::string name = entries[i].stem();
        const std::string extension = entries[i].extension();
        if (extension == ".txt") m_dicAssets[name].nText = i;
        if (extension == ".png" || extension == ".jpg") m_dicAssets[name].nPicture = i;
        if (extension == ".ogg" || extension == ".mp3") m_dicAssets[name].nSound = i;
    }
}

Bundle::~Bundle() = default;

std::optional<std::string> Bundle::LoadText(std::string_view a_strName) {
    const Asset* asset = Find(a_strName);
    if (!asset || !asset->nText) return std::nullopt;
    const std::optional<Bytes> file = m_pArchive->Read(*asset->nText);
    if (!file) {
        WarnDamaged(a_strName);
        return std::nullopt;
    }
    const std::string_view text = AsText(*file);
    return std::string(text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

SpritePtr Bundle::LoadSprite(std::string_view a_strName) {
    Asset* asset = Find(a_strName);
    if (!asset || !asset->nPicture) return nullptr;
    const std::scoped_lock lock(asset->mutex);
    if (SpritePtr inUse = asset->pSprite.lock()) return inUse;

    // The texture may live on in a sprite that was cut from this one.
    TexturePtr texture = asset->pTexture.lock();
    if (!texture) texture = Texture::Decode(m_pArchive->Read(*asset->nPicture).value_or(Bytes()));
    if (!texture) WarnDamaged(a_strName);
    SpritePtr sprite = Sprite::Create(texture);
    asset->pTexture = texture;
    asset->pSprite = sprite;
    return sprite;
}

AudioClipPtr Bundle::LoadAudioClip(std::string_view a_strName) {
    Asset* asset = Find(a_strName);
    if (!asset || !asset->nSound) return nullptr;
    const std::scoped_lock lock(asset->mutex);
    if (AudioClipPtr inUse = asset->pClip.lock()) return inUse;

    AudioClipPtr clip = AudioClip::Decode(m_pArchive->Read(*asset->nSound).value_or(Bytes()), std::string(a_strName));
    if (!clip) WarnDamaged(a_strName);
    // A failed decode stores an empty pointer, so the next call tries again.
    asset->pClip = clip;
    return clip;
}

Task<SpritePtr> Bundle::LoadSpriteAsync(std::string a_strName) {
    return OffThread([bundle = shared_from_this(), name = std::move(a_strName)] { return bundle->LoadSprite(name); });
}

Task<AudioClipPtr> Bundle::LoadAudioClipAsync(std::string a_strName) {
    return OffThread(
        [bundle = shared_from_this(), name = std::move(a_strName)] { return bundle->LoadAudioClip(name); });
}

Bundle::Asset* Bundle::Find(std::string_view a_strName) {
    const auto found = m_dicAssets.find(a_strName);
    // A map's elements do not move, so the pointer holds as long as the bundle lives.
    return found == m_dicAssets.end() ? nullptr : &found->second;
}

}  // namespace seoga
