/*
 * Checks how pictures and clips are loaded while the program runs: at once with the Load methods,
 * or in the background with the Prepare and Play methods. It also covers the caches, files from
 * the web, the local audio server and the ResLoader component. Answers to preparations come as the
 * test driver runs, so a test calls AwaitPreparations or Settle before it looks at m_ltHeard.
 */
#include "core/HProcManager.h"
#include "data/content/AudioServer.h"
#include "data/content/ContentFixture.h"
#include "data/content/RemoteFiles.h"
#include "data/content/ResLoader.h"
#include "data/settings/Deployment.h"
#include "engine/templates/Template.h"
#include "platform/Activity.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "support/Media.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class ResManagerTest : public ContentTest {
protected:
    // Each test begins with the bundles in place. The downloads made here stay in the list until
    // TakeDownloads is called.
    ResManagerTest() { StartWithContent(); }

    /// Notes "<number> <width>" for each answer; the width is 0 without a picture.
    CallbackFuncSprite NoteSprite() {
        return [this](const LoadSpriteItem& a_item, const LoadSpriteItemCallback& a_cbInfo) {
            m_ltHeard.push_back(fmt::format("{} {}", a_cbInfo.nIntArg, a_item.sprite ? a_item.sprite->rect.width : 0));
        };
    }

    Ref<ResLoader> ShowLoader(std::string_view a_strFields) {
        return Show(fmt::format(R"(<Image name="Picture" scale="2"><SpriteRenderer/><ResLoader {}/></Image>)",
                                a_strFields))
            ->GetComponent<ResLoader>();
    }

    /// The picture "twice" of width 3 in one bundle, and of width 4 in one loaded after it.
    void PublishTwice() {
        std::string manifest;
        for (const int width : {3, 4}) {
            const Bytes bundle = Media::Zip({{"twice.png", ToBytes(Png(width, 1))}});
            Files::Write(m_folder / fmt::format("content/bundles/900/b{}", width), bundle);
            // The hash must be that of the file just written, because a bundle with another hash
            // is refused. The new manifest names just these two bundles, and their order is what
            // the tests rely on.
            manifest += fmt::format("b{} {}\n", width, Crypto::ToHex(Crypto::Sha256(bundle)));
        }
        Files::Write(m_folder / "content/ab_and/Android", Media::Zip({{"AssetBundleManifest.txt", ToBytes(manifest)}}));
        StartWithContent();
    }

    std::vector<std::string> m_ltHeard;
    RecordingListener m_web;
};

TEST_F(ResManagerTest, RequestsForOneNameShareALoadAndAreAnsweredLaterInOrder) {
    const LoadSpriteItemPtr item = Res().PrepareSprite("tile1", NoteSprite(), {}, 1, 7);
    EXPECT_EQ(Res().PrepareSprite("tile1", NoteSprite(), {}, 2, 3), item);
    EXPECT_EQ(Res().GetPreparingCacheCount(), 1);
    AwaitPreparations();
    EXPECT_EQ(item->nUseLine, 7);
    EXPECT_EQ(Res().LoadSprite("tile1", 1), item);

    EXPECT_EQ(Res().PrepareSprite("tile1", NoteSprite(), {}, 3, 0), item);
    // The picture is cached by now, but its answer still waits for the driver. A caller is not
    // called back from inside its own request.
    EXPECT_THAT(m_ltHeard, SizeIs(2));
    Settle();
    EXPECT_THAT(m_ltHeard, ElementsAre("1 10", "2 10", "3 10"));
}

TEST_F(ResManagerTest, APictureLivesOnlyAsLongAsItIsNeeded) {
    const std::weak_ptr<Texture> unkept = Res().LoadSprite("tile0", 0)->sprite->texture;
    const std::weak_ptr<Texture> kept = Res().LoadSprite("tile1", 1)->sprite->texture;
    EXPECT_TRUE(unkept.expired());
    Res().ClearUsedCache(1);
    EXPECT_EQ(Res().GetSpriteCacheSize(), kTileSize);
    Res().ClearUsedCache(2);
    EXPECT_TRUE(kept.expired());
}

TEST_F(ResManagerTest, ALoadOutlastsTheClearingOfTheCaches) {
    Res().PrepareSprite("tile1", NoteSprite(), {}, 1, 5);
    // The picture is still loading. Clearing sets the count of preparations to zero, but the
    // request is answered all the same, and the picture is cached when it arrives.
    Res().ClearCache(true);
    EXPECT_EQ(Res().GetPreparingCacheCount(), 0);
    Settle();
    EXPECT_THAT(m_ltHeard, ElementsAre("1 10"));
    EXPECT_EQ(Res().GetSpriteCacheSize(), kTileSize);
}

TEST_F(ResManagerTest, WhatIsMissingOrOfAnotherKindIsAnsweredWithoutAndWarnedOf) {
    EXPECT_FALSE(Res().LoadSprite("nowhere", 1)->bLoadSuccess);
    Res().PrepareSprite("bgm1", NoteSprite(), {}, 1, 1);
    AwaitPreparations();
    // True means that the request was accepted, not that there is such a clip. That "tile1" is a
    // picture comes out later, as a warning.
    EXPECT_TRUE(Res().PlayAudioClipEffect("tile1", 0));
    AwaitPreparations();

    EXPECT_THAT(m_ltHeard, ElementsAre("1 0"));
    EXPECT_THAT(m_log.Lines(Log::Level::Warning),
                ElementsAre(HasSubstr("nowhere"), HasSubstr("bgm1"), HasSubstr("tile1")));
}

TEST_F(ResManagerTest, OfTwoBundlesWithOneNameALoadTakesTheLastAndAPreparationTheFirst) {
    PublishTwice();
    EXPECT_EQ(Res().LoadSprite("twice", 0)->sprite->rect.width, 4);
    Res().PrepareSprite("twice", NoteSprite(), {}, 1, 0);
    AwaitPreparations();
    EXPECT_THAT(m_ltHeard, ElementsAre("1 3"));
}

TEST_F(ResManagerTest, APictureDecodedAheadIsTheOneThatALoadTakesWhileItIsHeld) {
    PublishTwice();
    // A name that is in no bundle must not keep IsDone from becoming true.
    PicturesAhead ahead = Res().DecodeAhead(std::vector<std::string>{"twice", "nowhere"});
    m_driver.Until([&] { return ahead.IsDone(); }, "the pictures");
    // Pictures decoded ahead belong to whoever holds the returned object, and do not count towards
    // the cache.
    EXPECT_EQ(Res().GetSpriteCacheSize(), 0);

    // A load that caches nothing, whose picture lives on only while something else holds it.
    const std::weak_ptr<const Sprite> twice = Res().LoadSprite("twice", 0)->sprite;
    ASSERT_FALSE(twice.expired());
    EXPECT_EQ(twice.lock()->rect.width, 4);
    // Lets go of the pictures; nothing else holds them, so they are gone at once.
    ahead = {};
    EXPECT_TRUE(twice.expired());

    // Let go of before its decode has ended: the picture goes as it arrives.
    Res().DecodeAhead(std::vector<std::string>{"twice"});
    Activity::WaitUntilIdle(std::chrono::seconds(10));
    Settle();
    const std::weak_ptr<const Sprite> again = Res().LoadSprite("twice", 0)->sprite;
    EXPECT_TRUE(again.expired());
}

TEST_F(ResManagerTest, ClipsPlayOnTheirChannels) {
    const Ref<SoundManager> sound = Template("SoundManager").Instantiate<SoundManager>();
    int ended = 0;
    EXPECT_TRUE(Res().PlayAudioClipBGM("bgm1", 0));
    EXPECT_TRUE(Res().PlayAudioClipEffect("effect1", 3));
    EXPECT_TRUE(Res().PlayAudioClipVoice(
        "a1", 0, [&](const std::any& a_arg) { ended = std::any_cast<int>(a_arg); }, 1, 7));
    AwaitPreparations();
    EXPECT_EQ(sound->BGM.Clip()->Name(), "bgm1");
    EXPECT_EQ(sound->Effect.Clip()->Name(), "effect1");
    // The voice asked for as "a1" is the clip "va1": this channel puts a "v" before the name.
    EXPECT_EQ(sound->Voice.Clip()->Name(), "va1");

    m_driver.Wait(1);
    // The argument 7 is handed over only when the voice is over, which is after the first second
    // and before the end of the next.
    EXPECT_EQ(ended, 0);
    m_driver.Wait(1);
    EXPECT_EQ(ended, 7);

    SetBudgets(0, 0);
    // Without a budget a clip for a later line is refused, and the caller learns it from the
    // result.
    EXPECT_FALSE(Res().PlayAudioClipEffect("effect1", 3));
}

TEST_F(ResManagerTest, WorkersPrepareWhileTheMainThreadTrims) {
    constexpr int kWorkerCount = 3, kRequestCount = 600, kBudget = 3 * kTileSize;
    SetBudgets(kBudget, 1);
    // Lets frames go on while pictures are still being decoded, so that trimming and loading
    // overlap.
    m_driver.bWaitsForWork = false;
    // Up when a request is accepted, and down when it is answered.
    std::vector<std::atomic<int>> open(std::size_t{kWorkerCount} * kRequestCount);
    std::atomic<int> line = 1, workersDone = 0, accepted = 0;
    // A plain int is enough as long as the answers run on the main thread; the counters that the
    // workers touch are atomic.
    int answered = 0;

    const auto answer = [&](const auto& a_item, const auto& a_cbInfo) {
        EXPECT_TRUE(a_item.IsLoaded());
        --open[a_cbInfo.nIntArg];
        ++answered;
    };
    const auto prepare = [&](int a_nWorker) {
        for (int i = 0; i < kRequestCount; ++i) {
            // The number is unique across the workers: worker 2 at i = 5 has 2 * 600 + 5 = 1205.
            // The use line lies 0 to 4 lines ahead of the one just read.
            const int number = a_nWorker * kRequestCount + i, useLine = line + i % 5;
            const bool isAccepted =
                i % 4 ? bool(Res().PrepareSprite(Tile(number % kTileCount), answer, {}, number, useLine))
                      : bool(Res().PrepareAudioClip("bgm1", answer, {}, number, useLine));
            // The answer can come before this line, so a counter may be -1 for a moment. That is
            // why the counters are checked only at the end.
            open[number] += isAccepted;
            accepted += isAccepted;
            // At every tenth request the worker sleeps until the main thread raises the line. This
            // keeps the workers from finishing before any trimming is done.
            if (i % 10 == 0) line.wait(line);
        }
        // Has to be the last use of the local variables, because the main thread leaves its loop
        // on this count.
        ++workersDone;
    };
    for (int worker = 0; worker < kWorkerCount; ++worker) HProcManager::RunInThread(prepare, worker);

    // The loop must go on raising the line and waking the workers until the last one has finished,
    // or a sleeping worker would never end.
    while (workersDone < kWorkerCount) {
        m_driver.Frames();
        const int shown = ++line;
        line.notify_all();
        Res().ClearUsedCache(shown);
        EXPECT_LE(Res().GetSpriteCacheSize(), kBudget);
    }
    m_driver.bWaitsForWork = true;
    AwaitPreparations();
    // At least a third of the 1800 requests must be accepted, so the test cannot pass by having
    // nearly all of them refused.
    EXPECT_GE(accepted, kRequestCount);
    EXPECT_EQ(answered, accepted);
    EXPECT_TRUE(std::ranges::all_of(open, [](int a_nOpen) { return a_nOpen == 0; }));
}

// ---- From the web

TEST_F(ResManagerTest, APictureOfTheWebIsFetchedUntilAGoodCopyIsKept) {
    const std::string address = m_web.Address("/icon.png");
    // The queued replies are used up before the served file. Attempt 1 gets the error, 2 gets a
    // page that is no picture, 3 gets the picture, and 4 is answered from the kept copy, so there
    // are three requests.
    m_web.Enqueue({.nStatus = 500});
    m_web.Enqueue({.strBody = "<html>Sign in to this network</html>"});
    m_web.Serve("/icon.png", Png(6, 6));
    for (int attempt = 1; attempt <= 4; ++attempt) {
        Res().PrepareSprite(address, NoteSprite(), {}, attempt, 0);
        AwaitPreparations();
    }
    EXPECT_THAT(m_ltHeard, ElementsAre("1 0", "2 0", "3 6", "4 6"));
    EXPECT_THAT(m_web.Requests(), SizeIs(3));

    // A kept copy that cannot be decoded is fetched again, which makes the fourth request.
    Files::Write(RemoteFiles::CacheFilePath(address).value(), AsBytes("damaged"));
    EXPECT_TRUE(Res().LoadSprite(address, 0)->sprite);
    EXPECT_THAT(m_web.Requests(), SizeIs(4));
    EXPECT_FALSE(RemoteFiles::CacheFilePath("https://example.invalid/icon.png"));
}

TEST_F(ResManagerTest, AnAddressNeverReadsALocalFile) {
    // The folder is called "odd:", so its path can be written with "://" and looks like an
    // address, while the file system reads the double slash as a single one. Both spellings would
    // find the file if they were opened as paths.
    const std::string file = m_folder / "odd:/private.png";
    Files::Write(file, AsBytes(Png(6, 6)));
    for (const std::string& address : {"file://" + file, m_folder.Path().string() + "/odd://private.png"})
        EXPECT_FALSE(Res().LoadSprite(address, 0)->sprite) << address;
}

TEST_F(ResManagerTest, AnMp3OfTheWebIsHeardEvenWhenThePortIsTakenOrTheNetworkGone) {
    const Bytes mp3 = Media::Tone(1, 440, Media::SoundFormat::Mp3);
    m_web.Serve("/첫 인사.mp3", AsText(mp3));
    const std::string address = m_web.Address("/" + Network::Escape("첫 인사.mp3"));
    // Port 0 lets the system choose a free port. The listener holds it for the whole test, so the
    // audio server cannot have it.
    const auto occupant = HttpListener::Start(0, nullptr);
    m_options.soundOutput = SoundOutput::Loopback;

    for (const bool offline : {false, true}) {
        m_options.bOffline = offline;
        Launch();
        // The port must be set after Launch and before Init, as in each pass the content starts
        // anew.
        Deployment::shared().nAudioServerPort = occupant->Port();
        Init();
        Template("SoundManager").Instantiate();
        EXPECT_TRUE(Res().PlayAudioClipEffect(address, 5));
        AwaitPreparations();
        // A peak above 0.05 in the first quarter of a second shows that the tone is really played,
        // not merely accepted.
        EXPECT_GT(std::ranges::max(Sound::Render(Sound::kSampleRate / 4)), 0.05f);
        // The clip counts with the size of its mp3 file, not with that of its decoded sound.
        EXPECT_EQ(Res().GetAudioCacheSize(), std::ssize(mp3));
    }
    EXPECT_THAT(m_web.Requests(), SizeIs(1));
}

TEST_F(ResManagerTest, ClipsOfTheWebKeepApartThoughTheirNamesAreAlike) {
    m_web.Serve("/1/hello.mp3", AsText(Media::Tone(1, 440, Media::SoundFormat::Mp3)));
    m_web.Serve("/2/hello.mp3", AsText(Media::Tone(2, 440, Media::SoundFormat::Mp3)));
    std::map<int, long> seconds;
    const auto note = [&](const LoadAudioClipItem& a_item, const LoadAudioClipCallback& a_cbInfo) {
        // A failed clip is noted as 0, so the third address, which is not served, can be told from
        // one that was never answered.
        seconds[a_cbInfo.nIntArg] = a_item.audioClip ? std::lround(a_item.audioClip->Seconds()) : 0;
    };
    for (const int n : {1, 2, 3})
        Res().PrepareAudioClip(m_web.Address(fmt::format("/{}/hello.mp3", n)), note, {}, n, 1);
    AwaitPreparations();
    EXPECT_EQ(seconds, (std::map<int, long>{{1, 1}, {2, 2}, {3, 0}}));
}

using AudioServerTest = EngineTest;

TEST_F(AudioServerTest, AnswersTheFirstNameThatItKnows) {
    AudioServer server;
    server.InitCustomWebServer(0);
    // An item is given out once unless the last argument is false, so the cases below depend on
    // their order.
    server.AddCustomWebServerSendItem("첫 인사+&=.mp3", ToBytes("once"));
    server.AddCustomWebServerSendItem("abc", ToBytes("always"), false);

    const struct {
        std::vector<FormField> fields;
        std::string answer;
    } cases[] = {
        {{{"x", "abc"}, {"name", "첫 인사+&=.mp3"}, {"name", "abc"}}, "once"},
        {{{"name", "첫 인사+&=.mp3"}}, ""},
        {{{"name", ""}, {"name", "unknown"}, {"name", "abc"}}, "always"},
        {{{"name", "abc"}}, "always"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsText(HttpTransfer::Post(server.LocalUrl(), c.fields).Wait().body), c.answer);
}

// ---- ResLoader

TEST_F(ResManagerTest, ALoaderShowsItsPictureOnBothTargetsOrFallsBack) {
    // The name comes before the address: "tile1" is shown and the address is not needed.
    const Ref<ResLoader> loader = ShowLoader(R"(ResourceName="tile1" ResourceUrl="http://unused.invalid/a.png")");
    loader->LoadImage();
    EXPECT_EQ(loader->ImageTarget->GetSprite(), Res().LoadSprite("tile1", 0)->sprite);
    EXPECT_EQ(loader->SpriteRendererTarget->GetSprite(), loader->ImageTarget->GetSprite());
    EXPECT_EQ(loader->GetNode().LocalScale(), Vec2(2.5f));

    loader->ResourceName = "nowhere";
    loader->LoadImage();
    // No SpriteDefault is set here, so the empty picture stands in for the missing one.
    EXPECT_EQ(loader->ImageTarget->GetSprite(), Res().EmptySprite());
}

TEST_F(ResManagerTest, ALoaderTakesTheAddressOfItsResolutionAndTriesAgain) {
    TakeDownloads();
    // This loader has two addresses and causes no download; the next one has three and takes the
    // third.
    ShowLoader(R"(AsyncLoad="true" ResourceUrl="[CDN_URL]/small, [CDN_URL]/middle")");
    const Ref<ResLoader> loader = ShowLoader(
        R"(AsyncLoad="true" SpriteDefault="theme/round" ResourceUrl="[CDN_URL]/small, [CDN_URL]/middle, [CDN_URL]/large")");
    m_driver.Until([&] { return loader->ImageTarget->GetSprite() == loader->SpriteDefault; });
    // The address is tried twice before the default picture is shown.
    EXPECT_THAT(TakeDownloads(), ElementsAre("large", "large"));
}

TEST_F(ResManagerTest, ALateAnswerReachesNeitherARecycledLoaderNorADeadOne) {
    const SpritePtr cached = Res().LoadSprite("tile2", 1)->sprite;
    // The node is destroyed while its picture is loading, so the answer finds no loader to show
    // it.
    ShowLoader(R"(AsyncLoad="true" ResourceName="tile3")")->GetNode().Destroy();
    // Without loading by itself, the loader makes just the two requests below. "tile2" is cached
    // and "tile1" is not, so the answer for "tile1" may come last and must not replace the newer
    // picture.
    const Ref<ResLoader> row = ShowLoader(R"(AsyncLoad="true" AutoLoadImage="false")");
    for (const char* name : {"tile1", "tile2"}) {
        row->ResourceName = name;
        row->LoadImage();
    }
    AwaitPreparations();
    EXPECT_EQ(row->ImageTarget->GetSprite(), cached);
}

}  // namespace
}  // namespace seoga
