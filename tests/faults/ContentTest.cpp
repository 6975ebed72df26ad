// Damaged content, damaged answers and a damaged save, each through the loader that the app uses for it, and a share
// of them through a whole start of the app. Nothing may crash, hang or wake a sanitizer, and what was stored beside
// the damage stays as it was. SEOGA_FAULT_SEED replays a failure; SEOGA_LONG_FAULTS runs the long form.
#include <functional>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/HUtil.h"
#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/content/AppInfoDBItem.h"
#include "data/content/Catalogue.h"
#include "data/settings/Config.h"
#include "data/user/SaveDataItem.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleManifest.h"
#include "faults/Damage.h"
#include "faults/Rounds.h"
#include "faults/Towards.h"
#include "journeys/AppTest.h"
#include "novel/tables/TqLineTable.h"
#include "novel/tables/TqResourceTable.h"
#include "pack/Catalogue.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/Preferences.h"
#include "platform/Sound.h"
#include "story/scene/StoryManager.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = SEOGA_CONTENT_FOLDER;
const fs::path kSample = SEOGA_SAMPLE_FOLDER;
/// A round of a loader takes milliseconds, a whole start a few seconds; far more than this is a hang.
constexpr int kLoaderSeconds = 60;
constexpr int kStartSeconds = 240;

/// One file of the sample as the app receives it, and what the app does with it.
struct Kind {
    std::string strName;
    // Names with their undamaged bytes. Run draws an index from 0 to size() - 1, so this list must
    // not be empty.
    std::vector<std::pair<std::string, Bytes>> ltFiles;
    // Gets the file's name and the damaged bytes. A refusal has to end in a plain return, since
    // Run reports an exception that escapes as a failure.
    std::function<void(const std::string& a_strFile, const Bytes& a_damaged)> load;
};

nlohmann::json PublishedSettings() {
    // Read and parsed again at each call. A missing file, broken JSON or an absent "Settings"
    // throws, which fails the calling test before any round starts.
    return nlohmann::json::parse(AsText(ReadWhole(kContent / "service.json"))).at("Settings");
}

/// The published path of a setting that holds an address, such as "catalogue/records-1234.bytes".
fs::path PublishedFile(std::string_view a_strSetting) {
    std::string address = PublishedSettings().at(std::string(a_strSetting)).get<std::string>();
    // Drops everything up to the first slash, so "files/catalogue/a.bytes" becomes
    // "catalogue/a.bytes" below the content folder. An address without a slash stays whole,
    // because npos + 1 wraps to 0.
    return kContent / address.substr(address.find('/') + 1);
}

std::string CipherKey(std::string_view a_strSetting) {
    // The published setting is the middle of the key and the two configured parts enclose it;
    // DecryptBytes needs them joined in this order.
    return Config::GetString("CIPHER_KEY_FIRST") +
           PublishedSettings().at(std::string(a_strSetting)).get<std::string>() + Config::GetString("CIPHER_KEY_LAST");
}

fs::path BundleFile(std::string_view a_strName) {
    // The dash after the name keeps "banners" from finding a file such as "bannersold-1". Callers
    // pass the full name up to that dash, since "novel" alone would also match "novel-tables-1".
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "bundles"))
        if (entry.path().filename().string().starts_with(fmt::format("{}-", a_strName))) return entry.path();
    throw std::runtime_error(fmt::format("the content has no bundle {}", a_strName));
}

/// Up to that many entries of the bundle whose names end so, the smallest first, to keep a round short.
std::vector<std::pair<std::string, Bytes>> Entries(std::string_view a_strBundle, std::string_view a_strEnding,
                                                   std::size_t a_nCount = 1000) {
    std::vector<std::pair<std::string, Bytes>> entries;
    // The entries own their bytes, so they outlive the archive, which is gone once ZipEntries has
    // returned.
    for (auto& entry : ZipEntries(ReadWhole(BundleFile(a_strBundle))))
        if (entry.first.ends_with(a_strEnding)) entries.push_back(std::move(entry));
    // Sorted before the cut, so that the entries dropped are the largest: with a count of 2, sizes
    // 900, 20 and 300 leave 20 and 300.
    std::ranges::sort(entries, {}, [](const auto& a_entry) { return a_entry.second.size(); });
    if (entries.size() > a_nCount) entries.resize(a_nCount);
    return entries;
}

std::string Stem(const std::string& a_strFile) {
    // Drops the folders and the last extension, so "pictures/rose.png" becomes "rose", the form in
    // which names are looked up in bundles and positions.
    return fs::path(a_strFile).stem().string();
}

/// Whatever a screen asks of a parsed catalogue.
void AskCatalogue(const Catalogue& a_catalogue) {
    // Nine hero numbers from -1 to 7, with four scenes each, make 36 pairs. The answers are thrown
    // away: a lookup passes when it returns without a crash, an exception or a sanitizer report.
    for (int hero = -1; hero <= 7; ++hero) {
        (void)a_catalogue.GetHeroName(hero);
        for (int scene = 0; scene < 4; ++scene) {
            (void)a_catalogue.GetHintItem(hero, scene, 1);
            (void)a_catalogue.GetScenePromotionItem(hero, scene, true);
        }
    }
    // Looks up each item by the number it was itself parsed with, so a number changed by the
    // damage is used as a key too.
    for (const auto& item : a_catalogue.DressShopItems()) (void)a_catalogue.GetShopItem(item->nResNo);
    for (const auto& item : a_catalogue.GoldEventInfoItems()) (void)a_catalogue.GetGoldEventItem(item->nResNo);
}

void LoadBundle(const Bytes& a_damaged, const std::vector<std::string>& a_names, std::mt19937& a_random) {
    const BundlePtr bundle = Bundle::FromBytes(a_damaged);
    // Refusing the whole archive is a good end for damaged bytes.
    if (!bundle) return;
    // At most three names, and a name may be drawn twice. The test for an empty list comes before
    // size() - 1 is computed, which would wrap around for it.
    for (int n = 0; n < 3 && !a_names.empty(); ++n) {
        // The name is then asked for as text, as a sprite and as sound, whatever it really holds,
        // so the decoders also meet content of the wrong type.
        const std::string& name = a_names[std::uniform_int_distribution<std::size_t>(0, a_names.size() - 1)(a_random)];
        (void)bundle->LoadText(name);
        (void)bundle->LoadSprite(name);
        (void)bundle->LoadAudioClip(name);
    }
}

class DamagedContent : public EngineTest {
protected:
    ~DamagedContent() override {
        // Damaged content is expected to log its errors; what matters here is how the loaders end.
        m_log.Clear();
    }

    /// Damages each file of each kind in turn, in as many rounds as asked, and hands each variant to its loader.
    void Run(const std::vector<Kind>& a_kinds, int a_nShort, int a_nLong) {
        const std::uint32_t seed = FaultSeed(7);
        // The file, the kind of damage and the damage itself come from this one generator, so a
        // round depends on the draws of the rounds before it. Replaying round 57 means running
        // rounds 0 to 56 first, with the same seed and the same content.
        std::mt19937 random(seed);
        const int rounds = FaultRounds(a_nShort, a_nLong);
        for (int round = 0; round < rounds; ++round) {
            // Kinds take turns by round number and not by chance: 120 rounds over four kinds give
            // each of them 30.
            const Kind& kind = a_kinds[static_cast<std::size_t>(round) % a_kinds.size()];
            const auto& [file, bytes] =
                kind.ltFiles[std::uniform_int_distribution<std::size_t>(0, kind.ltFiles.size() - 1)(random)];
            // The distribution includes both its ends, so the upper one is Count - 1; Count itself
            // is no damage.
            const auto how = static_cast<DamageKind>(
                std::uniform_int_distribution<int>(0, static_cast<int>(DamageKind::Count) - 1)(random));
            const std::string name =
                fmt::format("seed {} round {}: {} {}, {}", seed, round, kind.strName, file, NameOf(how));
            SCOPED_TRACE(name);
            // Set before the damage is made and gone at the end of the loop body, so each round
            // has a deadline of its own and a hang is reported under this round's name.
            const RoundWatch watch(name, kLoaderSeconds);
            const Bytes damaged = Damage(bytes, how, random);
            // EXPECT and not ASSERT, so one bad round does not keep the later ones from running.
            EXPECT_NO_THROW(kind.load(file, damaged));
            m_log.Clear();
        }
    }

    // Kept apart from the generator in Run, so that a loader can draw from it without shifting the
    // files and the damage of later rounds.
    std::mt19937 m_pick{FaultSeed(7)};
};

TEST_F(DamagedContent, CatalogueAndPositionsEndInAResultOrARefusal) {
    const std::string records = pack::Catalogue(kSample / "catalogue").Text();
    const std::string recordsKey = CipherKey("RES_INFO_KEY");
    const std::string positionsKey = CipherKey("APP_INFO_KEY");
    const Bytes positions = ReadWhole(PublishedFile("APP_INFO_URL"));
    // The undamaged positions have to decrypt before any round. The plain database serves as a
    // kind of its own, beside the enciphered file.
    const std::optional<Bytes> database = HUtil::DecryptBytes(positions, positionsKey);
    ASSERT_TRUE(database);

    std::vector<std::string> pictureNames;
    {
        // Shows that the undamaged database opens and has rows, so that the rounds start from real
        // material. The block ends this item before the damaged ones are opened.
        AppInfoDBItem good;
        good.Init("good.bytes", *database);
        ASSERT_GT(good.GetPosDataItemCount(), 0);
        // The 20 smallest pictures are enough names; each is asked of every damaged database that
        // opens.
        for (const auto& [name, bytes] : Entries("story-actors", ".png", 20)) pictureNames.push_back(Stem(name));
    }
    const auto parse = [](std::string_view a_strText) {
        // Offers and catalogue are new for each variant, so nothing parsed from one damaged text
        // carries over to the next.
        LaunchOffers offers;
        Catalogue catalogue(offers);
        catalogue.ParsingResInfo(a_strText);
        AskCatalogue(catalogue);
    };
    const auto open = [&](const Bytes& a_database) {
        AppInfoDBItem db;
        // The drawn number gives each damaged database a file name of its own, barring a repeated
        // draw, so a variant is not mixed up with the one before.
        db.Init(fmt::format("damaged-{}.bytes", m_pick()), a_database);
        // Without a file there is nothing to query, and the refusal counts as a good end.
        if (!db.HasFile()) return;
        try {
            (void)db.GetPosDataItemCount();
            for (const std::string& name : pictureNames) (void)db.GetPosInfo(name);
            (void)db.GetPosInfo("' or 1=1 --");
        } catch (const SqliteException&) {
            // A file that is no such database is refused so; the catalogue counts it as one without rows.
        }
    };
    // Both contents are damaged twice over, plain and enciphered. Damage to the enciphered form
    // may already be refused by the decryption, while damage to the plain form goes straight to
    // the parser or the database.
    Run({{"catalogue",
          {{"records", ToBytes(records)}},
          [&](auto&, const Bytes& a_damaged) { parse(AsText(a_damaged)); }},
         {"enciphered catalogue",
          {{"records", ReadWhole(PublishedFile("RES_INFO_URL"))}},
          [&](auto&, const Bytes& a_damaged) {
              // No value means that the decryption refused the bytes; only what it lets through
              // goes on to the parser.
              if (const auto text = HUtil::DecryptBytes(a_damaged, recordsKey)) parse(AsText(*text));
          }},
         {"position database", {{"positions", *database}}, [&](auto&, const Bytes& a_damaged) { open(a_damaged); }},
         {"enciphered positions",
          {{"positions", positions}},
          [&](auto&, const Bytes& a_damaged) {
              if (const auto bytes = HUtil::DecryptBytes(a_damaged, positionsKey)) open(*bytes);
          }}},
        120, 3000);
}

TEST_F(DamagedContent, SheetsTablesTheManifestAndTheSaveParseToWhatTheyHold) {
    const auto scenes = Entries("story-scenes", ".txt");
    std::vector<std::pair<std::string, Bytes>> resourceTables, lineTables;
    // A dash in the stem tells the two sorts of table apart: "actors.txt" would be a resource
    // table and "actors-1.txt" a line table.
    for (auto& table : Entries("novel-tables", ".txt"))
        (Stem(table.first).find('-') == std::string::npos ? resourceTables : lineTables).push_back(std::move(table));
    // Run cannot draw from an empty list, so each of the three must have something before the
    // rounds begin.
    ASSERT_FALSE(scenes.empty() || resourceTables.empty() || lineTables.empty());

    // Filled with a name of several bytes per character, numbers and a love point, so that the
    // damage has different sorts of field to hit.
    SaveDataItem good;
    good.strPlayerName = "새봄";
    good.nHeroIndex = 3;
    good.nSceneNo = 7;
    good.SetLovePoint(2, 40);

    // Five kinds share the rounds, so the short form of 250 gives each of them 50.
    Run({{"scene sheet", scenes,
          [](auto&, const Bytes& a_damaged) {
              const StoryScene scene = StoryManager::Parse(AsText(a_damaged), 0);
              // Steps through the lines as the story screen does.
              for (const StorydataItem& line : scene.Rows()) {
                  (void)scene.nextLine(line);
                  (void)scene.beforeLine(line);
              }
              (void)scene.LastLineBeforeGap();
          }},
         {"novel resource table", resourceTables,
          [](auto&, const Bytes& a_damaged) {
              // The actor and face numbers start at -1, so a number below zero is asked for as
              // well. Faces are asked only of actors that the damaged table still has.
              TqResourceTable table;
              table.Parse(AsText(a_damaged));
              for (int actor = -1; actor < 12; ++actor)
                  if (const auto found = table.FindActor(actor))
                      for (int face = -1; face < 10; ++face) (void)TqResourceTable::FindFace(*found, face);
              for (int extra = 999; extra < 1012; ++extra) (void)table.FindExtra(extra);
          }},
         {"novel line table", lineTables,
          [](auto&, const Bytes& a_damaged) {
              TqStoryGroup group;
              group.strOriginData = std::string(AsText(a_damaged));
              // Init may refuse the text. When it accepts, each line is looked up by the number it
              // was read with, including numbers that the damage has changed or doubled.
              if (!group.Init()) return;
              for (const TqStoryItem& item : group.StoryItems) (void)group.GetLineItem(item.nLine);
          }},
         {"bundle manifest", ZipEntries(ReadWhole(kContent / "ab_and" / "Android")),
          [](auto&, const Bytes& a_damaged) {
              // Parse may refuse the manifest, but one that it accepts may hold no entry whose
              // hash is not of the right form.
              if (const auto manifest = BundleManifest::Parse(AsText(a_damaged))) {
                  for (const auto& entry : manifest->ltBundles) EXPECT_TRUE(BundleManifest::IsHash(entry.strHash));
              }
          }},
         {"stored save",
          {{"slot", ToBytes(good.ToDataString())}},
          [](auto&, const Bytes& a_damaged) {
              SaveDataItem slot;
              slot.FromDataString(AsText(a_damaged));
              (void)slot.CurrentHero();
              for (int hero = -1; hero < 7; ++hero) (void)slot.GetLovePoint(hero);
              // The damaged text itself need not come back, since reading may drop or correct
              // parts of it. What was read, once written out and read again, must give the same
              // text, so a slot does not change further with each save.
              SaveDataItem again;
              again.FromDataString(slot.ToDataString());
              EXPECT_EQ(again.ToDataString(), slot.ToDataString()) << "what a damaged slot reads as is kept as read";
          }}},
        250, 4000);
}

TEST_F(DamagedContent, BundlesPicturesAndSoundsDecodeOrGiveNothing) {
    std::vector<std::pair<std::string, Bytes>> bundles;
    for (const char* name : {"banners", "novel-tables", "story-scenes", "novel-sounds"})
        bundles.emplace_back(name, ReadWhole(BundleFile(name)));
    std::map<std::string, std::vector<std::string>> names;
    // The names come from the undamaged archives, since a damaged one may no longer list its
    // entries. They are kept by bundle name, which is also the file name that Run hands to the
    // loader.
    for (const auto& [bundle, bytes] : bundles)
        for (const auto& [entry, content] : ZipEntries(bytes)) names[bundle].push_back(Stem(entry));
    auto pictures = Entries("banners", ".png", 2);
    for (auto& entry : Entries("novel-pictures", ".jpg", 2)) pictures.push_back(std::move(entry));
    for (auto& entry : Entries("novel-pictures", ".png", 2)) pictures.push_back(std::move(entry));
    auto sounds = Entries("story-sounds", ".ogg", 3);
    // Two from each of the three calls. Fewer would mean that one sort of picture is missing from
    // the rounds.
    ASSERT_EQ(pictures.size(), 6u);
    ASSERT_FALSE(sounds.empty());

    Run({{"bundle", bundles,
          [&](const std::string& a_strFile, const Bytes& a_damaged) {
              // Draws its names from m_pick, not from the generator that chooses the damage.
              LoadBundle(a_damaged, names[a_strFile], m_pick);
          }},
         {"picture", pictures,
          [](auto&, const Bytes& a_damaged) {
              // No picture is a good end, but a picture that is returned must have an area.
              if (const auto picture = Picture::Decode(a_damaged)) {
                  EXPECT_GT(picture->nWidth * picture->nHeight, 0);
              }
          }},
         {"sound", sounds,
          [](const std::string& a_strFile, const Bytes& a_damaged) { (void)AudioClip::Decode(a_damaged, a_strFile); }}},
        130, 3000);
}

TEST_F(DamagedContent, APngChunkLongerThanItsFileIsNoPicture) {
    // Once found by the rounds above: the decoder went on skipping such a chunk and never returned.
    Bytes file;
    // If no entry has this name, the file stays empty and the size check below stops the test.
    for (auto& [name, bytes] : ZipEntries(ReadWhole(BundleFile("novel-pictures"))))
        if (name == "novel_skin_next.png") file = std::move(bytes);
    // A PNG has 8 bytes of signature, then a first chunk of 4 bytes length, 4 type, 13 data and 4
    // check: 8 + 25 = 33.
    constexpr std::size_t kSecondChunkLength = 33;
    ASSERT_GT(file.size(), kSecondChunkLength);
    // This is the top byte of a big-endian length, so the chunk now claims at least 0x12000000
    // bytes, about 300 million, far more than the file holds.
    file[kSecondChunkLength] = 0x12;
    // If the decoder loops again, the watch ends the process with this name; the expectation below
    // would never be reached.
    const RoundWatch watch("a PNG chunk longer than its file", kLoaderSeconds);
    EXPECT_FALSE(Picture::Decode(file));
}

/// The whole app on damaged content, answers or save, from a data folder of its own for each round.
class DamagedStart : public AppTest {
protected:
    DamagedStart() { m_bMayLackContent = true; }
    ~DamagedStart() override { m_log.Clear(); }

    /// A new data folder and books, and the service on that content.
    void Afresh(const fs::path& a_content, int a_nRound) {
        // The app stops before its service goes away, and the old service is gone before the next
        // one starts. The new folders are set before ServiceFolder() is asked, and the address is
        // passed on last, so the next Start finds the new service.
        Stop();
        m_pService.reset();
        m_options.dataFolder = m_folder / fmt::format("data-{}", a_nRound);
        m_options.contentFolder = a_content;
        m_pService = LocalService::Start({m_options.ServiceFolder(), m_options.contentFolder});
        ASSERT_TRUE(m_pService);
        m_options.strServer = m_pService->Address();
    }

    bool GoAsFarAsItGoes() {
        // The journey is given up once the app has quit. Tests that accept a quit as an end ask
        // HasQuit() as well.
        return GoTowardsMain(m_driver, [this] { return HasQuit(); });
    }

    /// The stored slot, read between two runs.
    std::string StoredSave() const {
        // Preferences has only static calls here, so a Platform on the same data folder has to
        // stand while they run. Callers stop the app first.
        const Platform platform(PlatformOptions::Headless(m_options.dataFolder));
        return Preferences::GetString(PrefKey::kSaveSlot);
    }
    void StoreSave(std::string_view a_strSlot) const {
        const Platform platform(PlatformOptions::Headless(m_options.dataFolder));
        Preferences::SetString(PrefKey::kSaveSlot, a_strSlot);
    }

    /// A guest with money and progress, both on the device and in the service's books.
    LocalService::User GuestWithProgress() {
        StartAsGuest();
        SetBalance(1234, 56);
        SaveDataItem& game = GetAppData().game;
        game.SetLovePoint(2, 40);
        game.nSceneNo = 4;
        game.SaveData(true);
        // The save travels to the server on its own, so the app may only stop once it has arrived;
        // otherwise the user returned here could lack it.
        m_driver.Until([&] { return !ServerUser().strSaveData.empty(); }, "the save to reach the server");
        Stop();
        return ServerUser();
    }

    std::string RoundName(std::uint32_t a_nSeed, int a_nRound, std::string_view a_strWhat, DamageKind a_how) const {
        return fmt::format("seed {} round {}: {}, {}", a_nSeed, a_nRound, a_strWhat, NameOf(a_how));
    }

    static DamageKind AnyDamage(std::mt19937& a_random) {
        // Both ends of the range can be drawn, so it stops one before Count.
        return static_cast<DamageKind>(
            std::uniform_int_distribution<int>(0, static_cast<int>(DamageKind::Count) - 1)(a_random));
    }
};

TEST_F(DamagedStart, OnDamagedContentTheAppReachesTheMainScreenOrAlertsAndQuits) {
    const fs::path content = m_folder / "content";
    // The damage is written into a copy, and kContent stays whole as the source from which each
    // file is restored.
    fs::copy(kContent, content, fs::copy_options::recursive);
    // With the five bundles below these make eight files, so the short form of 16 rounds damages
    // each of them twice.
    std::vector<fs::path> files = {PublishedFile("RES_INFO_URL"), PublishedFile("APP_INFO_URL"),
                                   kContent / "ab_and" / "Android"};
    for (const char* bundle : {"banners", "novel-tables", "story-scenes", "story-sounds", "story-actors"})
        files.push_back(BundleFile(bundle));

    const std::uint32_t seed = FaultSeed(11);
    std::mt19937 random(seed);
    const int rounds = FaultRounds(16, 300);
    for (int round = 0; round < rounds; ++round) {
        const fs::path& original = files[static_cast<std::size_t>(round) % files.size()];
        // The same relative path inside the copy, so "ab_and/Android" of the original becomes
        // "ab_and/Android" below the test's own folder.
        const fs::path damaged = content / fs::relative(original, kContent);
        const DamageKind how = AnyDamage(random);
        const std::string name = RoundName(seed, round, fs::relative(original, kContent).string(), how);
        SCOPED_TRACE(name);
        const RoundWatch watch(name, kStartSeconds);
        ASSERT_TRUE(Files::Write(damaged, Damage(ReadWhole(original), how, random)));
        // A data folder per round means that nothing stored in an earlier round can stand in for
        // the file that is damaged now.
        Afresh(content, round);
        Start();
        EXPECT_TRUE(GoAsFarAsItGoes() || HasQuit()) << "neither the main screen nor a quit, after two minutes";
        Stop();
        // Put back before the next round, so that one file is damaged at a time and a failure can
        // be traced to it.
        ASSERT_TRUE(Files::Write(damaged, ReadWhole(original)));
        m_log.Clear();
    }
}

TEST_F(DamagedStart, ADamagedAnswerLeavesTheBalanceAndTheStoredSaveAsTheyWere) {
    const LocalService::User before = GuestWithProgress();
    const std::string save = StoredSave();
    ASSERT_FALSE(save.empty());

    // The functions of a later start, each of which will answer damaged in its turn.
    auto functions = std::make_shared<std::set<std::string>>();
    // Both are shared, since the filter is a copy kept by the service, and the lock guards the set
    // against requests answered at the same time.
    auto mutex = std::make_shared<std::mutex>();
    m_pService->SetFilter([=](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
        const std::scoped_lock lock(*mutex);
        if (const std::string function = LocalService::FunctionOf(a_request); !function.empty())
            functions->insert(function);
        return a_service(a_request);
    });
    RestartToMain();
    Stop();
    m_pService->SetFilter(nullptr);
    // The set is sorted by name, so round n damages the same function again in a replay, whatever
    // order the requests arrived in.
    const std::vector<std::string> answers(functions->begin(), functions->end());
    ASSERT_FALSE(answers.empty());

    const std::uint32_t seed = FaultSeed(13);
    std::mt19937 random(seed);
    const int rounds = FaultRounds(16, 300);
    for (int round = 0; round < rounds; ++round) {
        const std::string& function = answers[static_cast<std::size_t>(round) % answers.size()];
        const DamageKind how = AnyDamage(random);
        const std::string name = RoundName(seed, round, "the answer to " + function, how);
        SCOPED_TRACE(name);
        const RoundWatch watch(name, kStartSeconds);
        // One seed is drawn per round and the filter makes its own generator from it. How often
        // the function is asked then has no effect on later rounds, and equal answers are damaged
        // equally.
        const auto damageSeed = static_cast<std::uint32_t>(random());
        m_pService->SetFilter([=](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
            LocalService::Reply reply = a_service(a_request);
            if (LocalService::FunctionOf(a_request) == function) {
                std::mt19937 damageRandom(damageSeed);
                reply.strBody = std::string(AsText(Damage(AsBytes(reply.strBody), how, damageRandom)));
            }
            return reply;
        });
        Start();
        // The result is left unused, since a damaged answer may stop the app anywhere. What counts
        // is the next start, with good answers.
        GoAsFarAsItGoes();
        Stop();
        m_pService->SetFilter(nullptr);

        // A login answer that still reads as a success may carry a damaged account name, which the app cannot tell
        // from a true one; the guest then logs in again, and finds the same account.
        Start();
        if (!GoAsFarAsItGoes()) {
            ADD_FAILURE() << "with good answers again, the user comes back to the main screen";
            Stop();
            continue;
        }
        // The data folder is the same in all rounds, so the values are compared with those from
        // before the first round, and harm done in any round would show.
        const AppData& data = GetAppData();
        EXPECT_EQ(data.user.nUserNo, kUserNo);
        EXPECT_EQ(data.user.nUserGold, before.nGold);
        EXPECT_EQ(data.user.nUserPirra, before.nPirra);
        Stop();
        // Read after Stop, since StoredSave opens the same data folder. The copy on the server
        // must be unchanged as well.
        EXPECT_EQ(StoredSave(), save);
        EXPECT_EQ(ServerUser().strSaveData, before.strSaveData);
        m_log.Clear();
    }
}

TEST_F(DamagedStart, ADamagedStoredSaveLeavesTheAccountAndTheBalanceAlone) {
    const LocalService::User before = GuestWithProgress();
    const std::string save = StoredSave();

    const std::uint32_t seed = FaultSeed(17);
    std::mt19937 random(seed);
    const int rounds = FaultRounds(10, 200);
    for (int round = 0; round < rounds; ++round) {
        const DamageKind how = AnyDamage(random);
        const std::string name = RoundName(seed, round, "the stored save", how);
        SCOPED_TRACE(name);
        const RoundWatch watch(name, kStartSeconds);
        // Each round damages the good slot taken before the loop and overwrites what the last
        // round left, so damage does not pile up.
        StoreSave(std::string(AsText(Damage(AsBytes(save), how, random))));
        Start();
        // Stricter than for damaged content, where a quit is accepted: here only the main screen
        // will do.
        EXPECT_TRUE(GoAsFarAsItGoes()) << "a damaged slot still lets the user in";
        const AppData& data = GetAppData();
        EXPECT_EQ(data.user.nUserNo, kUserNo);
        EXPECT_EQ(data.user.nUserGold, before.nGold);
        EXPECT_EQ(data.user.nUserPirra, before.nPirra);
        Stop();
        m_log.Clear();
    }
}

}  // namespace
}  // namespace seoga
