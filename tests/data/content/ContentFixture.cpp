/*
 * Sets up a complete content chain for tests: source files are written and packed, a local service
 * offers the result, and the app downloads it. The constructor publishes a small default set; a
 * test then goes through Launch, Init and Update, in that order, or takes all three with
 * StartWithContent. A filter on the service records the files fetched and can alter answers on the
 * way.
 */
#include "data/content/ContentFixture.h"

#include "data/settings/Deployment.h"
#include "pack/Packer.h"
#include "platform/Files.h"
#include "support/Media.h"

namespace seoga {
namespace {

// The RES_FILE lists need three entries each, as a table with a shorter list is refused whole.
// Lists are quoted because commas also separate the columns.
constexpr const char* kSettings = R"(RES_INFO_KEY,abcdef
APP_INFO_KEY,uvwxyz
RES_FILE_RESOLUTION,"450,720,900"
RES_FILE_SCALE_BG,"2,2,1.25"
RES_FILE_SCALE_ACTOR,"1,1,1"
RES_FILE_SCALE_EXTRA,"1,1,1"
RES_FILE_SCALE_ILLUST,"1,1,1"
RES_FILE_SPRITE_CACHE_SIZE,"1,1,1000000"
RES_FILE_AUDIO_CACHE_SIZE,"1,1,1000000"
RES_FILE_PRELOAD_LINE_COUNT,"2,6,10"
)";

constexpr const char* kLayers = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">
    <g class="layer" id="a_body0"><rect x="60" y="10" width="20" height="10" fill="red"/></g></svg>)";

}  // namespace

ContentTest::ContentTest() {
    const std::string tone(AsText(Media::Tone(0.5f, 440, Media::SoundFormat::Ogg)));
    Source source{{"service/settings.csv", kSettings},        {"catalogue/heroinfo.csv", "1,1,노아,150,80,20"},
                  {"bundles/art/actors.layers.svg", kLayers}, {"bundles/sounds/bgm1.ogg", tone},
                  {"bundles/sounds/effect1.ogg", tone},       {"bundles/sounds/va1.ogg", tone},
                  {"bundles/texts/p-1.txt", "첫 줄"}};
    for (int i = 0; i < kTileCount; ++i) source[fmt::format("bundles/art/{}.png", Tile(i))] = Png(10, 10);
    Publish(source);
}

ContentTest::~ContentTest() {
    // This class's own members are destroyed before the base destructor runs, so the app is
    // stopped here while they still exist.
    Stop();
}

// App and service are shut down before the content changes under them. The source folder is not
// cleared, so a later call adds files or overwrites those of the same name. The closing Tamper
// call gives the new service a filter that just records downloads.
void ContentTest::Publish(const Source& a_files) {
    Stop();
    m_service.reset();
    for (const auto& [name, text] : a_files) Files::Write(m_folder / "source" / name, AsBytes(text));
    PackContent({.sourceFolder = m_folder / "source", .outFolder = m_folder / "content"});
    m_service = LocalService::Start({m_folder / "service", m_folder / "content", std::nullopt});
    Tamper("", nullptr);
}

void ContentTest::Tamper(std::string a_strPathPart, std::function<void(LocalService::Reply&)> a_change) {
    // The filter outlives this call, so it holds copies of the arguments. It changes the service's
    // finished reply, and requests other than GET pass unchanged and unrecorded.
    m_service->SetFilter([=, this](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
        LocalService::Reply reply = a_service(a_request);
        if (a_request.strMethod != "GET") return reply;
        if (a_change && a_request.strPath.find(a_strPathPart) != std::string::npos) a_change(reply);

        const std::string file = std::filesystem::path(a_request.strPath).filename();
        const std::scoped_lock lock(m_mutex);
        // Keeps the name up to its first dash: "bgm1-x.bin" is noted as "bgm1". Without a dash,
        // find gives npos and the whole name is kept.
        m_ltDownloads.push_back(file.substr(0, file.find('-')));
        return reply;
    });
}

std::vector<std::string> ContentTest::TakeDownloads() {
    const std::scoped_lock lock(m_mutex);
    // Empties the list while returning it, so a call gives just the downloads since the previous
    // one.
    return std::exchange(m_ltDownloads, {});
}

void ContentTest::Launch() {
    StartApp(m_service->Address());
    Deployment::shared().streamingAssetsFolder = m_folder / "content";
    Deployment::shared().nAudioServerPort = 0;
    EXPECT_THAT(InitMelko(), testing::ElementsAre(true));
}

int ContentTest::Init() {
    // Shared with the callback, which may still be held after this function has returned.
    const auto results = std::make_shared<std::vector<int>>();
    Res().Init([results](int a_nResult) { results->push_back(a_nResult); });
    EXPECT_FALSE(Res().InitResult());
    m_driver.Until([] { return Res().InitResult().has_value(); });
    // The extra half second gives a wrongly repeated callback time to show; the next line accepts
    // exactly one.
    m_driver.Wait(0.5f);
    EXPECT_THAT(*results, testing::ElementsAre(Res().InitResult()));
    return results->at(0);
}

float ContentTest::Update() {
    Res().StartDownloadAssetBundles();
    float progress = 0;
    m_driver.Until([&] {
        progress = Res().GetAssetBundleDownloadProgress();
        // A negative progress means failure and also ends the wait; it is returned for the caller
        // to judge.
        return progress < 0 || progress >= ResManager::kComplete;
    });
    return progress;
}

void ContentTest::StartWithContent() {
    Launch();
    EXPECT_EQ(Init(), ResultCode::Content::kReady);
    EXPECT_EQ(Update(), ResManager::kComplete);
}

void ContentTest::AwaitPreparations() {
    m_driver.Until([] { return Res().GetPreparingCacheCount() == 0; });
    // The cache count can reach zero with requests or follow-up work still open, so a few more
    // frames are run.
    Settle();
}

// The budgets go in the third entry, the one in use. The other six lists are filled with ones
// because the table is accepted only when complete.
void ContentTest::SetBudgets(int a_nSpriteBytes, int a_nAudioBytes) {
    std::string table = fmt::format(
        "<RES_FILE_SPRITE_CACHE_SIZE>0,0,{}</RES_FILE_SPRITE_CACHE_SIZE>"
        "<RES_FILE_AUDIO_CACHE_SIZE>0,0,{}</RES_FILE_AUDIO_CACHE_SIZE>",
        a_nSpriteBytes, a_nAudioBytes);
    for (const char* list :
         {"RESOLUTION", "SCALE_BG", "SCALE_ACTOR", "SCALE_EXTRA", "SCALE_ILLUST", "PRELOAD_LINE_COUNT"})
        table += fmt::format("<RES_FILE_{0}>1,1,1</RES_FILE_{0}>", list);
    GetAppData().appValue.OnParsingResFile(table);
}

std::string ContentTest::Png(int a_nWidth, int a_nHeight) {
    return std::string(AsText(Media::Solid(a_nWidth, a_nHeight, {200, 40, 40, 128}).EncodePng()));
}

std::ptrdiff_t ContentTest::CountFiles(std::string_view a_strFolder) const {
    // Counts direct entries, subfolders included but not their contents. A missing folder makes
    // the iterator throw.
    return std::distance(std::filesystem::directory_iterator(m_options.dataFolder / a_strFolder), {});
}

}  // namespace seoga
