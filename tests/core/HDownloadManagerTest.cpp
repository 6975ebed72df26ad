/*
 * Runs the download manager against a local listener that records its requests, so the transfer
 * count tells a cache hit from a fetch. A request goes to memory first, then to the file in the
 * data folder, then to the network, and its result comes back through a callback in a later frame.
 * Restart empties the memory and keeps the files, which is how the tests tell the two caches
 * apart. Changing what the listener serves shows where an answer came from.
 */
#include "core/CoreTest.h"
#include "core/HAsyncDownloader.h"
#include "core/HDownloadManager.h"
#include "core/HString.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "support/RecordingListener.h"

namespace seoga {
namespace {

using testing::ElementsAre;

std::string_view TextOf(const HFileItem& a_item) {
    return a_item.bytes ? AsText(*a_item.bytes) : "";
}

/// A tenth of a second of silence: 8000 samples a second, mono, 8 bits.
std::string Wav() {
    constexpr char kHeader[] =
        "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x20\x03\0\0";
    // The header contains zero bytes, so its length comes from sizeof, less the final zero. 800
    // one-byte samples at 8000 a second make 0.1 seconds.
    return std::string(kHeader, sizeof kHeader - 1) + std::string(800, '\x80');
}

class Downloads : public CoreTest {
protected:
    Downloads() { m_server.Serve("/a.txt", "first"); }

    CallbackFile Record() {
        return [this](const HFileItem& a_item) { m_ltResults.push_back(a_item); };
    }
    /// The result of the request just made, once its file is written.
    HFileItem Result() {
        // Counted here, so no frame may run between the request and this call; a result delivered
        // earlier would leave the wait without an end.
        const std::size_t count = m_ltResults.size();
        m_driver.Until([&] { return m_ltResults.size() > count; });
        m_driver.Wait(0.1f);
        return m_ltResults.back();
    }
    template <class... Rest>
    HFileItem Download(const std::string& a_strURL, Rest... a_rest) {
        EXPECT_TRUE(HDownloadManager::DownloadFileFromURL(a_strURL, Record(), a_rest...));
        return Result();
    }
    std::size_t Transfers() const { return m_server.Requests().size(); }

    RecordingListener m_server;
    // Has to stand after m_server, whose address it needs when it is initialized.
    const std::string m_strURL = m_server.Address("/a.txt");
    std::vector<HFileItem> m_ltResults;
};

TEST_F(Downloads, ServesFromMemoryThenFromDiskUntilTheVersionChangesOrAReload) {
    const HFileItem fetched = Download(m_strURL);
    EXPECT_TRUE(fetched.bDownloadSuccess);
    EXPECT_EQ(Files::ReadText(fetched.strFileCachePath), "first");
    m_server.Serve("/a.txt", "second");

    EXPECT_EQ(Download(m_strURL).bytes, fetched.bytes);
    Restart();
    EXPECT_EQ(TextOf(Download(m_strURL)), "first");
    EXPECT_EQ(Transfers(), 1u);

    // Version 1 is a different entry with its own file, so the file of version 0 still holds the
    // old text; a reload writes over it.
    EXPECT_EQ(TextOf(Download(m_strURL, 1)), "second");
    EXPECT_EQ(Files::ReadText(fetched.strFileCachePath), "first");
    EXPECT_EQ(TextOf(Download(m_strURL, 0, true)), "second");
    EXPECT_EQ(Files::ReadText(fetched.strFileCachePath), "second");
    EXPECT_EQ(TextOf(Download(m_strURL)), "second") << "a reload outdates what memory held";
}

// The version is added to the address before hashing, so img/b.png?v=1 with version 3 is hashed as
// img/b.png?v=13. Everything after the dot of the name is kept as the ending, here png?v=1.
TEST_F(Downloads, NamesItsFiles) {
    // printf 'img/b.png?v=13' | openssl md5
    EXPECT_EQ(HDownloadManager::GetHomeCachePath("img/b.png?v=1", 3),
              DataPath(".Caches/b6b46298ae5ffd95e42a1597bafd25d5.png?v=1"));
    Download(m_strURL, 0, false, "named.bytes", "Binary");
    EXPECT_EQ(Files::ReadText(DataPath("Binary/named.bytes")), "first");

    HDownloadManager::DownloadFileToMemory(m_strURL, Record());
    EXPECT_EQ(TextOf(Result()), "first");
    EXPECT_FALSE(Files::Exists(DataPath(".Caches")));
}

TEST_F(Downloads, AnEmptyCacheFileIsAMiss) {
    Files::Write(HDownloadManager::GetHomeCachePath(m_strURL, 0), {});
    EXPECT_EQ(TextOf(Download(m_strURL)), "first");

    const std::string sound = m_server.Address("/a.wav");
    m_server.Serve("/a.wav", Wav());
    Files::Write(HDownloadManager::GetHomeCachePath(sound, 0), {});
    HDownloadManager::DownloadAudioFromURL(sound, Record());
    const HFileItem item = Result();
    EXPECT_TRUE(item.bDownloadSuccess && item.audioClip);
    EXPECT_EQ(Transfers(), 2u);
}

TEST_F(Downloads, TriesTwiceAndAFailureCostsNoFile) {
    // One bad reply is made good by the second try, so the failures below are queued in pairs.
    m_server.Enqueue({.nStatus = 503});
    const std::string path = Download(m_strURL).strFileCachePath;
    EXPECT_EQ(Files::ReadText(path), "first");

    const RecordingListener::Reply failures[] = {
        {.nStatus = 404, .strBody = "gone"}, {.strBody = "cut short", .nCutAfter = 3}, {.strBody = ""}};
    for (const auto& reply : failures) {
        m_server.Enqueue(reply);
        m_server.Enqueue(reply);
        // A reload, as otherwise the cache would answer. The file written before must survive the
        // failure.
        const HFileItem item = Download(m_strURL, 0, true);
        EXPECT_FALSE(item.bDownloadSuccess || item.bytes) << reply.strBody;
        EXPECT_EQ(Files::ReadText(path), "first");
    }
    // The listener is gone at the end of this statement, so nothing accepts connections at its
    // address.
    const std::string refused = RecordingListener().Address("/a.txt");
    EXPECT_FALSE(Download(refused).bDownloadSuccess);
    EXPECT_EQ(m_ltResults.size(), 5u);
}

TEST_F(Downloads, DeliversWhatItCannotWrite) {
    Files::Write(DataPath(".Caches"), AsBytes("a file where the folder should be"));
    EXPECT_EQ(TextOf(Download(m_strURL)), "first");
}

TEST_F(Downloads, RefusesShortAddressesAndFetchesThoseWithoutACacheNameEveryTime) {
    EXPECT_FALSE(HDownloadManager::DownloadFileFromURL("http://a.", Record()));
    EXPECT_FALSE(Download("http://a.b").bDownloadSuccess);
    EXPECT_EQ(m_ltResults.size(), 1u);

    // An address without a dot has no cache name. It is still answered, picture or file, and never written.
    const std::string dotless = HString::Replace(m_server.Address("/catalogue"), "127.0.0.1", "localhost");
    m_server.Serve("/catalogue", "first");
    EXPECT_EQ(TextOf(Download(dotless)), "first");
    EXPECT_EQ(TextOf(Download(dotless, 0, true)), "first");
    ASSERT_TRUE(HDownloadManager::DownloadImageFromURL(dotless, Record(), 0, true));
    // The body is text, yet the result carries a texture all the same.
    EXPECT_TRUE(Result().texture);
    EXPECT_TRUE(m_log.Contains("no cache name for " + dotless));
    EXPECT_FALSE(Files::Exists(DataPath(".Caches")));
}

TEST_F(Downloads, HandsOverOneAFrameNewestFirstWithItsTwins) {
    std::vector<int> order;
    const auto request = [&](int a_nVersion, int a_nName) {
        HDownloadManager::DownloadFileFromURL(
            m_strURL, [&order, a_nName](const HFileItem&) { order.push_back(a_nName); }, a_nVersion);
    };
    for (const int version : {1, 2, 3}) request(version, version);
    Pass();
    // All three transfers are done before any is handed over, so the order below is that of the
    // queue and not of the network.
    ASSERT_TRUE(Activity::WaitUntilIdle(std::chrono::minutes(1)));
    // Joins the finished version 2 that still waits for its turn: both callbacks run in one frame
    // and there is no fourth transfer.
    request(2, 22);

    m_driver.Frames();
    EXPECT_THAT(order, ElementsAre(3));
    m_driver.Frames();
    EXPECT_THAT(order, ElementsAre(3, 2, 22));
    m_driver.Frames();
    EXPECT_THAT(order, ElementsAre(3, 2, 22, 1));
    EXPECT_EQ(Transfers(), 3u);
}

TEST_F(Downloads, TheMemoryCacheKeepsTheNewestThatFit) {
    const std::size_t sizes[] = {1'000'000, 2'000'000, 3'000'000, 1'000'000};
    for (int version = 0; const std::size_t size : sizes) {
        const auto item = std::make_shared<HFileItem>(HFileItem{m_strURL, version++});
        item->SetBytes(Bytes(size));
        item->bDownloadSuccess = true;
        HDownloadManager::shared().AddCache(item);
    }
    // The first went when the third came, and the second when the fourth came.
    EXPECT_EQ(Download(m_strURL, 3).bytes->size(), sizes[3]);
    EXPECT_EQ(Download(m_strURL, 2).bytes->size(), sizes[2]) << "exactly the limit stays";
    // A miss is fetched and reads as five bytes, which is how the sizes above prove a hit. The
    // misses come last because each fetch adds to the cache.
    for (const int version : {0, 1}) EXPECT_EQ(TextOf(Download(m_strURL, version)), "first");
}

TEST_F(Downloads, PicturesReachTheirTargetsUnlessThoseAreGone) {
    m_server.Serve("/a.png", Png(3, 2));
    const auto shown = Scene::CreateNode("Shown")->AddComponent<SpriteRenderer>();
    const auto gone = Scene::CreateNode("Gone")->AddComponent<SpriteRenderer>();

    HDownloadManager::DownloadImageFromURL(m_server.Address("/a.png"), *gone, Record());
    // The target goes before the picture arrives; the callback must still get its sprite.
    gone->GetNode().Destroy();
    const HFileItem first = Result();
    HDownloadManager::DownloadImageFromURL(m_server.Address("/a.png"), *shown, Record());
    Result();

    ASSERT_TRUE(first.spriteData);
    EXPECT_EQ(shown->GetSprite(), first.spriteData);
    EXPECT_EQ(HDownloadManager::LoadSpriteFromHomeCache(m_server.Address("/a.png"), 0)->Size(), Vec2(3, 2));
}

TEST_F(Downloads, SoundsComeFromTheNetworkOnce) {
    m_server.Serve("/a.wav", Wav());
    for (int run = 0; run < 2; ++run) {
        HDownloadManager::DownloadAudioFromURL(m_server.Address("/a.wav"), Record());
        const AudioClipPtr clip = Result().audioClip;
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->Seconds(), 0.1f);
        // Drops the clip from memory, so the second run has to find the file.
        Restart();
    }
    EXPECT_EQ(Transfers(), 1u);
}

TEST_F(Downloads, QuittingDoesNotWaitForAStalledServer) {
    m_driver.bWaitsForWork = false;
    m_server.Hold();
    HDownloadManager::DownloadFileFromURL(m_strURL, Record());
    Pass();
    // The transfer must be under way before Stop, or there would be nothing to wait for.
    m_server.WaitForRequests(1);
    Stop();
    EXPECT_TRUE(m_ltResults.empty());
    EXPECT_FALSE(Files::Exists(DataPath(".Caches")));
}

TEST_F(Downloads, CleansOldFilesAtMostOnceAnInterval) {
    m_options.lStartTime.reset();
    Restart();
    const auto save = [](std::string_view a_strDir) {
        return HDownloadManager::SaveFileToHomeDir(AsBytes("x"), "file.bin", a_strDir);
    };
    const std::string top = save(".Caches"), below = save(".Caches/sub");
    Clock::Advance(36 * 60 * 60);

    // The files are now a day and a half old. A limit of 2 days keeps them, and the call with 1.25
    // days comes too soon after the first to do anything. A minute later it may run again, but
    // with false it leaves the subfolder alone; the last call passes an interval of 0 and so runs
    // at once.
    HDownloadManager::CleanCache(2, true);
    HDownloadManager::CleanCache(1.25, true);
    EXPECT_TRUE(Files::Exists(top));
    Clock::Advance(60);
    HDownloadManager::CleanCache(1.25, false);
    EXPECT_FALSE(Files::Exists(top));
    EXPECT_TRUE(Files::Exists(below));
    HDownloadManager::CleanCache(1.25, true, 0);
    EXPECT_FALSE(Files::Exists(below));
}

TEST_F(Downloads, CapturesTheScreenAndLoadsItBack) {
    HDownloadManager::shared().CaptureScreen("shot.jpg", DataPath("Capture"));
    m_driver.Frames();
    std::optional<Picture> picture;
    Start(HDownloadManager::LoadLocalFile("file://" + DataPath("Capture/shot.jpg"), [&](const auto& a_item) {
        picture = Picture::Decode(a_item.response.body);
    }));
    m_driver.Until([&] { return picture.has_value(); });
    EXPECT_EQ(picture->nWidth, Engine::kDesignWidth);
}

TEST_F(Downloads, TheQueuedDownloaderGoesInOrderAndPastAFailure) {
    // Only the first transfer is cut, and this downloader does not try again: three items make
    // three transfers.
    m_server.Enqueue({.strBody = "cut short", .nCutAfter = 3});
    std::vector<std::size_t> transfersAtEnd;
    const auto onEnd = [&](const auto&) { transfersAtEnd.push_back(Transfers()); };
    HAsyncDownloader downloader;
    std::vector<std::shared_ptr<const HAsyncDownloader::AsyncDownloadItem>> items;
    for (const char* name : {"kept", "replaced", "last"}) {
        Files::Write(DataPath(name), AsBytes("old"));
        items.push_back(downloader.DownloadFileAsync(m_strURL, DataPath(name), nullptr, onEnd));
    }
    m_driver.Until([&] { return items.back()->bDownloadSuccess.load(); });
    Stop();

    // Each item has ended before the next transfer begins; side by side, the first would have
    // counted more than 1.
    EXPECT_THAT(transfersAtEnd, ElementsAre(1, 2, 3));
    EXPECT_FALSE(items[0]->bDownloadSuccess);
    EXPECT_EQ(items[1]->nDownloadProgress, 100);
    EXPECT_EQ(Files::ReadText(DataPath("kept")), "old");
    EXPECT_EQ(Files::ReadText(DataPath("replaced")), "first");
}

}  // namespace
}  // namespace seoga
