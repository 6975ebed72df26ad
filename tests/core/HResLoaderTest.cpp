/*
 * Loads pictures from a listener inside the test and follows them through memory, the disk cache
 * and the network. The number of requests the listener has seen tells whether a load was answered
 * locally. Restart empties the memory, and going offline or deleting a cache file closes off one
 * more source, so what still loads must come from the one that is left.
 */
#include "core/CoreTest.h"
#include "core/HResLoader.h"
#include "support/RecordingListener.h"

namespace seoga {
namespace {

using namespace HResLoader;

class ResourceLoader : public CoreTest {
protected:
    ResourceLoader() { m_server.Serve("/a.png", Png(128, 96)); }

    SpritePtr Thumbnail(float a_fSide) {
        // The optional tells "not called back yet" from a callback with a null sprite; a bare
        // pointer would leave a failed load waiting.
        std::optional<SpritePtr> result;
        LoadThumbnail(
            m_strURL, [&](SpritePtr a_sprite) { result = a_sprite; }, a_fSide, a_fSide);
        m_driver.Until([&] { return result.has_value(); });
        m_driver.Wait(0.1f);
        return *result;
    }

    RecordingListener m_server;
    // Members are built in the order of declaration, and this one asks the listener for its
    // address, so it must stay below it.
    const std::string m_strURL = m_server.Address("/a.png");
};

TEST_F(ResourceLoader, TwoLoadsOfANewAddressShareATransferAndBothGetTheSprite) {
    const auto first = Scene::CreateNode("First")->AddComponent<SpriteRenderer>();
    const auto second = Scene::CreateNode("Second")->AddComponent<SpriteRenderer>();
    LoadSprite(m_strURL, *first);
    // Starts before a frame has passed, while the first load is still under way, and joins it
    // instead of sending a second request.
    LoadSprite(m_strURL, *second);
    m_driver.Until([&] { return first->GetSprite() && second->GetSprite(); });

    Restart();
    Network::SetOffline(true);
    const SpritePtr fromDisk = Await(LoadSpriteAsync(m_strURL));
    ASSERT_TRUE(fromDisk);
    // The same texture object, not an equal one: the second load of a run is answered from memory.
    EXPECT_EQ(Await(LoadSpriteAsync(m_strURL))->texture, fromDisk->texture);
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(ResourceLoader, AnEmptyCacheFileIsAMiss) {
    // An empty file would otherwise count as a hit and fail on every later load. It is downloaded
    // again and overwritten.
    Files::Write(GetHomeCachePath(m_strURL), {});
    ASSERT_TRUE(Await(LoadSpriteAsync(m_strURL)));
    EXPECT_EQ(Files::ReadText(GetHomeCachePath(m_strURL)), Png(128, 96));
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(ResourceLoader, NeitherAFailureNorAnUncachedLoadLeavesAFile) {
    // The queued answer is used once, before the picture that is always served: the first load
    // breaks off after 20 bytes, the second succeeds. The folder stays empty because the second
    // one asks for no caching.
    m_server.Enqueue({.strBody = Png(8, 8), .nCutAfter = 20});
    EXPECT_EQ(Await(LoadSpriteAsync(m_strURL)), nullptr);
    EXPECT_NE(Await(LoadSpriteAsync(m_strURL, false)), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(DataPath(".Cache")));

    EXPECT_EQ(Await(LoadSpriteAsync(m_server.Address("/missing.png"), false)), nullptr);
    EXPECT_TRUE(m_log.Contains(", URL:" + m_server.Address("/missing.png")));
    EXPECT_THROW(Await(LoadSpriteAsync("http://nodot")), std::invalid_argument);
}

TEST_F(ResourceLoader, AThumbnailIsACopyThatIsKeptOnDisk) {
    EXPECT_EQ(Thumbnail(100)->Size(), Vec2(128, 96));
    // 128 by 96 shrinks by four on both sides. The full sprite loaded next still has its old size,
    // so shrinking leaves the original alone.
    EXPECT_EQ(Thumbnail(32)->Size(), Vec2(32, 24));
    EXPECT_EQ(Await(LoadSpriteAsync(m_strURL))->Size(), Vec2(128, 96));

    // With the original gone from disk and memory, only the thumbnail's own file can answer
    // without another request.
    Files::Remove(GetHomeCachePath(m_strURL));
    Restart();
    EXPECT_EQ(Thumbnail(32)->Size(), Vec2(32, 24));
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(ResourceLoader, TheMemoryCacheDropsTheFirstAddedNotTheLeastUsed) {
    const auto texture = std::make_shared<Texture>(Picture::Blank(1, 1));
    for (int i = 0; i < 51; ++i) AddTextureToCache(std::to_string(i), texture);
    // This lookup makes "0" the latest one used. It is dropped all the same when the 52nd entry
    // comes, as age in the cache decides.
    EXPECT_TRUE(GetTextureFromCache("0"));
    AddTextureToCache("51", texture);
    EXPECT_FALSE(GetTextureFromCache("0"));
    EXPECT_TRUE(GetTextureFromCache("1"));
}

TEST_F(ResourceLoader, AFailedDownloadKeepsTheOlderFile) {
    const std::string path = DataPath(".Home/a.png");
    EXPECT_EQ(Await(DownloadFileToHomeDir(m_strURL, "a.png", "")), path);
    m_server.Enqueue({.strBody = Png(8, 8), .nCutAfter = 20});
    // The broken answer would be 8 by 8. Getting 128 by 96 shows that the file already there is
    // read instead.
    EXPECT_EQ(Await(DownloadTextureToHomeDir(m_strURL, "a.png"))->Size(), Vec2(128, 96));

    Network::SetOffline(true);
    EXPECT_EQ(Await(DownloadFileToHomeCache(m_strURL)), "");
    EXPECT_TRUE(Await(DownloadFileToStorageAsync("file://" + path, DataPath("copy.png"))));
}

TEST_F(ResourceLoader, SavesAndLoadsFilesPicturesAndText) {
    // printf img/b.png0 | openssl md5
    const std::string path = DataPath(".Cache/9441b8f34db6d5c0681fbb610409b427.png");
    EXPECT_EQ(Await(SaveFileToHomeCacheAsync(ToBytes("서가"), "img/b.png")), path);
    // Empty data is refused before the file is touched: the text saved above can still be read two
    // lines down.
    EXPECT_EQ(Await(SaveFileToStorageAsync({}, path)), "");
    EXPECT_EQ(Await(SaveFileToStorageAsync(ToBytes("x"), path + "/below a file")), "");
    EXPECT_EQ(Await(LoadTextFromStorageAsync(path)), "서가");
    EXPECT_THROW(Await(LoadTextFromStorageAsync(DataPath("missing"))), std::runtime_error);

    const auto texture = std::make_shared<Texture>(Picture::Blank(4, 2));
    // The type argument picks the encoding, whatever the name says: the second round writes a JPG
    // under ".png" and it loads again. In the first signature the escape ends after 89, as P is no
    // hex digit.
    for (const auto& [type, signature] : {std::pair(PNG, "\x89PNG"), std::pair(JPG, "\xFF\xD8")}) {
        EXPECT_EQ(Await(SaveTextureToStorageAsync(texture, path, type)), path);
        EXPECT_THAT(Files::ReadText(path).value(), testing::StartsWith(signature));
        EXPECT_EQ(Await(LoadTextureFromHomeCacheAsync("img/b.png"))->Size(), Vec2(4, 2));
    }
}

}  // namespace
}  // namespace seoga
