/*
 * Checks the bundles, which are zip files with named assets, the manifest that lists them with
 * their hashes, and the cache that keeps downloaded bundles on disk by address and hash. The files
 * are built in memory and served by a local listener. Tasks are awaited by a routine on a
 * component while the driver runs the frames, which is what Await is for.
 */
#include <future>

#include "engine/bundles/BundleCache.h"
#include "engine/templates/Describe.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/Media.h"
#include "support/RecordingListener.h"

namespace seoga {

/// Awaits tasks for a test.
class BundleLoader : public Component {
public:
    // The task is taken by value because the routine outlives this call. The result must stay
    // valid until the routine has written to it.
    template <class T>
    static Routine Deliver(Task<T> a_task, std::optional<T>* a_pResult) {
        *a_pResult = co_await a_task;
    }
};

DESCRIBE(BundleLoader, Component) {}

namespace {

const Bytes& PictureFile() {
    static const Bytes file = Media::Solid(300, 200, {1, 2, 3, 255}).EncodePng();
    return file;
}

/// A bundle with the one text "scene".
struct Version {
    // The hash is computed from the file, so the file has to be declared before it.
    explicit Version(std::string_view a_strScene) : file(Media::Zip({{"scene.txt", ToBytes(a_strScene)}})) {}

    Bytes file;
    std::string strHash = Crypto::ToHex(Crypto::Sha256(file));
};

class BundleTest : public EngineTest {
protected:
    template <class T>
    T Await(Task<T> a_task) {
        // The optional tells a null result from one that has not come yet: a failed download gives
        // a null bundle, and that ends the wait too.
        std::optional<T> result;
        const Ref<BundleLoader> loader = Scene::CreateNode("Loader")->AddComponent<BundleLoader>();
        loader->StartRoutine(BundleLoader::Deliver(std::move(a_task), &result));
        m_driver.Until([&] { return result.has_value(); });
        return *result;
    }

    BundlePtr Fetch(const Version& a_version) {
        // Every version is served at the same address, and only the hash tells them apart.
        m_server.Serve("/story", AsText(a_version.file));
        return Await(BundleCache::LoadOrDownload(m_strURL, a_version.strHash));
    }

    bool IsCached(const Version& a_version) const { return BundleCache::IsCached(m_strURL, a_version.strHash); }

    // Must stay before m_strURL, which asks it for the address.
    RecordingListener m_server;
    const std::string m_strURL = m_server.Address("/story");
    const Version m_first{"first"};
    const Version m_second{"second"};
};

TEST_F(BundleTest, GivesEachAssetByItsNameAndKind) {
    const BundlePtr bundle =
        Bundle::FromBytes(Media::Zip({{"숲.txt", ToBytes("\xEF\xBB\xBF숲 속")},
                                      {"art/숲.png", PictureFile()},
                                      {"empty.txt", {}},
                                      {"bell.v2.ogg", Media::Tone(0.5f, 440, Media::SoundFormat::Ogg)}}));
    // A text and a picture share this name, and the kind asked for decides between them. The
    // folder is not part of the name, and the byte order mark is not part of the text.
    EXPECT_EQ(bundle->LoadText("숲"), "숲 속");
    EXPECT_EQ(bundle->LoadText("empty"), "");
    EXPECT_EQ(Await(bundle->LoadSpriteAsync("숲"))->Size(), Vec2(300, 200));
    EXPECT_EQ(Await(bundle->LoadAudioClipAsync("bell.v2"))->Seconds(), 0.5f);

    // Only the last extension is cut off, so "bell.v2.ogg" is "bell.v2" and not "bell".
    EXPECT_TRUE(bundle->Contains("bell.v2"));
    EXPECT_EQ(bundle->LoadSprite("bell.v2"), nullptr);
    EXPECT_FALSE(bundle->Contains("bell"));
    EXPECT_EQ(Await(bundle->LoadSpriteAsync("bell")), nullptr);
}

TEST_F(BundleTest, APictureIsDecodedOnceWhileItIsInUseAndThenLetGo) {
    const BundlePtr bundle = Bundle::FromBytes(Media::Zip({{"sky.png", PictureFile()}}));
    auto elsewhere = std::async(std::launch::async, [&] { return bundle->LoadSprite("sky")->texture; });
    TexturePtr texture = bundle->LoadSprite("sky")->texture;
    EXPECT_EQ(elsewhere.get(), texture);
    EXPECT_EQ(bundle->LoadSprite("sky")->texture, texture);
    // The result of the other thread was moved out and is gone, so one owner means that the bundle
    // itself does not keep the picture alive.
    EXPECT_EQ(texture.use_count(), 1);
}

TEST_F(BundleTest, DamageGivesEmptyResults) {
    Bytes file = Media::Zip({{"a.txt", ToBytes("true story")}, {"a.png", ToBytes("no")}, {"a.mp3", ToBytes("no")}});
    EXPECT_EQ(Bundle::FromBytes({}), nullptr);
    // A zip file ends with its directory, so without its last 30 bytes it cannot be opened at all.
    EXPECT_EQ(Bundle::FromBytes({file.begin(), file.end() - 30}), nullptr);
    EXPECT_EQ(Bundle::Open(m_folder / "missing"), nullptr);

    // Changes one letter inside the stored text. The zip still opens, and the damage is found when
    // the text is read. The other two assets are intact but cannot be decoded.
    file.at(AsText(file).find("true")) = 'b';
    const BundlePtr bundle = Bundle::FromBytes(file);
    EXPECT_EQ(bundle->LoadText("a"), std::nullopt);
    EXPECT_EQ(bundle->LoadSprite("a"), nullptr);
    EXPECT_EQ(bundle->LoadAudioClip("a"), nullptr);
}

TEST_F(BundleTest, TheManifestKeepsItsOrderAndRefusesAMalformedLine) {
    // Line ends of both kinds, an empty line and a last line without an end are accepted, and
    // "zoo" stays before "art".
    const std::string text = "zoo " + m_first.strHash + "\r\n\nart " + m_second.strHash;
    Files::Write(m_folder / "manifest", Media::Zip({{"AssetBundleManifest.txt", ToBytes(text)}}));
    const BundleManifest manifest = BundleManifest::Load(m_folder / "manifest").value();
    EXPECT_EQ(manifest.ltBundles,
              (std::vector<BundleManifest::Entry>{{"zoo", m_first.strHash}, {"art", m_second.strHash}}));
    EXPECT_EQ(manifest.HashOf("art"), m_second.strHash);

    // The three bad lines have no name, an empty name, and a hash that begins with "../". The last
    // keeps the full length of 64 characters, so a check of the length alone would let it through.
    for (const std::string& line : {m_first.strHash, " " + m_first.strHash, "art ../" + m_first.strHash.substr(3)})
        EXPECT_FALSE(BundleManifest::Parse((text + '\n').append(line))) << line;
}

TEST_F(BundleTest, IsDownloadedOnceForEachVersionAndOnlyTheLatestIsKept) {
    std::vector<float> progress;
    m_server.Serve("/story", AsText(m_first.file));
    Await(
        BundleCache::LoadOrDownload(m_strURL, m_first.strHash, [&](float a_fShare) { progress.push_back(a_fShare); }));
    EXPECT_EQ(progress, std::vector{1.0f});

    // The cache lies on disk, so the first version is found again after a restart without a second
    // request.
    Restart();
    const BundlePtr older = Fetch(m_first);
    EXPECT_EQ(m_server.Requests().size(), 1u);
    EXPECT_TRUE(IsCached(m_first));
    EXPECT_FALSE(IsCached(m_second));
    EXPECT_FALSE(BundleCache::IsCached(m_server.Address("/other"), m_first.strHash));

    EXPECT_EQ(Fetch(m_second)->LoadText("scene"), "second");
    EXPECT_FALSE(IsCached(m_first));
    // The older version has left the cache, but a bundle that is already open can still be read.
    EXPECT_EQ(older->LoadText("scene"), "first");

    BundleCache::DropUnlisted({{{"story", m_second.strHash}}});
    EXPECT_TRUE(IsCached(m_second));
    // The name is still listed, but with another hash, so the cached version is dropped.
    BundleCache::DropUnlisted({{{"story", m_first.strHash}}});
    EXPECT_FALSE(IsCached(m_second));

    Fetch(m_second);
    BundleCache::Clear();
    EXPECT_FALSE(IsCached(m_second));
}

TEST_F(BundleTest, ABadDownloadIsNotCachedAndSparesTheOlderVersion) {
    Fetch(m_first);
    const RecordingListener::Reply replies[] = {
        {.nStatus = 404},
        {.strBody = std::string(AsText(m_second.file)), .nCutAfter = 40},
        {.strBody = std::string(AsText(Version("forged").file))},
    };
    for (const auto& reply : replies) {
        // Fetch serves the good file, but the queued reply is used first. Each reply fails in its
        // own way: by its status, by breaking off after 40 bytes, and by a whole file with the
        // wrong hash.
        m_server.Enqueue(reply);
        EXPECT_EQ(Fetch(m_second), nullptr);
        EXPECT_FALSE(IsCached(m_second));
        EXPECT_TRUE(IsCached(m_first));
    }
}

TEST_F(BundleTest, ACacheThatIsDamagedOrCannotBeWrittenStillGivesTheBundle) {
    const std::filesystem::path cache = m_options.dataFolder / "bundles";
    Fetch(m_first);
    // One version was fetched, so the folder has one file to shorten. IsCached must look at more
    // than whether the file exists.
    std::filesystem::resize_file(*std::filesystem::directory_iterator(cache), 20);
    EXPECT_FALSE(IsCached(m_first));
    EXPECT_EQ(Fetch(m_first)->LoadText("scene"), "first");
    EXPECT_TRUE(IsCached(m_first));

    Files::Remove(cache);
    // A file now stands where the folder should be, so nothing can be stored there. The bundle is
    // still given from the download.
    Files::Write(cache, {});
    EXPECT_EQ(Fetch(m_first)->LoadText("scene"), "first");
}

}  // namespace
}  // namespace seoga
