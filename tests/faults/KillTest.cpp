#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/DataManager.h"
#include "data/ItemNo.h"
#include "data/PrefKeys.h"
#include "engine/scene/Scene.h"
#include "faults/ChildEnvironment.h"
#include "faults/Rounds.h"
#include "journeys/AppTest.h"
#include "journeys/SceneStart.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// What the journey does, in its order. A run does the first that the stored state has not done, and the rest.
enum class Phase { Start, Story, Buy, Claim };
constexpr Phase kPhases[] = {Phase::Start, Phase::Story, Phase::Buy, Phase::Claim};

std::string_view NameOf(Phase a_phase) {
    switch (a_phase) {
        case Phase::Start: return "start";
        case Phase::Story: return "story";
        case Phase::Buy: return "buy";
        case Phase::Claim: return "claim";
    }
    return "";
}

constexpr int kHero = 1;
/// The hero's first scene after the prologue, which the journey reads to its end.
constexpr int kFirstScene = 2;
constexpr int kPackage = ItemNo::kPackages.nFirst;
constexpr std::string_view kLine = "kill: ";

int CountRewards(std::string_view a_strKey) {
    const std::string list = DataManager::GetString(a_strKey, "");
    int count = 0;
    for (std::size_t at = list.find("<fcitem>"); at != std::string::npos; at = list.find("<fcitem>", at + 1)) ++count;
    return count;
}

/// Spends real time on each frame, so that a kill at a random real moment falls at a random moment of the virtual
/// clock too, between a request and its answer, a tap and its effect, and not only within the frames' own work.
class Pace : public Component {
public:
    void OnUpdate() override {
        ++nFrames;
        std::this_thread::sleep_for(kFrameTime);
    }

    static constexpr std::chrono::microseconds kFrameTime{1000};
    static inline int nFrames = 0;
};

/// The journey in a process of its own, started by the tests below on their data folder and their service, and killed
/// by them. It prints a line when a phase begins, and the stored state once the phase is done, so that what it
/// printed before its end is what it had finished.
class KillJourney : public AppTest {
protected:
    KillJourney() {
        m_options.dataFolder = std::getenv("SEOGA_KILL_DATA");
        m_options.strServer = std::getenv("SEOGA_KILL_SERVER");
    }

    void BeforeStartScene() override { Scene::CreateNode("Pace")->AddComponent<Pace>(); }

    static void Print(std::string_view a_strWhat) { std::cout << kLine << a_strWhat << std::endl; }
    static void Begin(Phase a_phase) { Print(fmt::format("begin {}", NameOf(a_phase))); }

    /// The state as it is stored here, and the balance that the last user block brought.
    static void PrintState(Phase a_after) { PrintState(NameOf(a_after)); }
    static void PrintState(std::string_view a_strAfter) {
        AppData& data = GetAppData();
        const HeroInfo& hero = data.game.HeroInfos[kHero - 1];
        Print(fmt::format("state {} uno={} scene={} love={} gold={} owned={} queued={} paid={} missions={}", a_strAfter,
                          data.user.nUserNo, hero.nScene, hero.nLovePoint, data.user.nUserGold,
                          int(data.user.HasItem(kPackage)), CountRewards("FREE_CHARGE_QUEUE"),
                          CountRewards("FREE_CHARGE_END_LIST"),
                          data.user.GetMissionCount(MissionNo::MISSION_FREE_CHARGE)));
    }

    void StartToMain() {
        Start();
        const auto atMain = [] { return std::ranges::count(Application::ViewNames(), "UIMain") > 0; };
        m_driver.Until([&] { return m_driver.IsOnTop("UILogin") || atMain(); }, "the login or the main screen");
        // A user who was stored logs in by himself.
        if (!atMain() && GetAppData().user.nUserNo == 0) {
            m_driver.Wait(1);
            TapWhenReady("OnBtnLoginGuest");
            m_driver.Until("UIPopupAlert");
            TapWhenReady("확인");
        }
        ReachMain();
        m_driver.Until([] { return GetAppData().user.bLogin; }, "the login");
    }

    /// From the lobby by the hero selection to the end of the hero's scene, with the first answer at each choice.
    void ReadTheScene() {
        SaveDataItem& game = GetAppData().game;
        if (game.HeroInfos[kHero - 1].nScene < kFirstScene) {
            // As the slot stands once the prologue is over.
            game.strPlayerName = "하린";
            for (HeroInfo& hero : game.HeroInfos) hero.nScene = kFirstScene;
            game.SaveData(false);
        }
        TapWhenReady("OnContinueBtn");
        m_driver.Until("UILobby");
        BackToTheLobby();
        StartScene(m_driver, kHero);
        for (int step = 0; step < 600 && UIGame::current && !UIGame::current->IsSceneEnded(); ++step) {
            for (const std::string_view control : {"SelectAnswer", "CheckPoint", "UnShowIllust", "Onbtn", "OnNextBtn"})
                if (m_driver.CanTap(control)) {
                    m_driver.Tap(control);
                    break;
                }
            m_driver.Wait(0.25f);
        }
        m_driver.Until([] { return !UIGame::current; }, "the story to close");
        PrintState(Phase::Story);
        BackToTheLobby();
        m_driver.Back();
        ReachMain();
    }

    void BuyThePackage() {
        Navigator::shared().PushPackagePopup(0);
        TapWhenReady("OnBtnBuy(0)");
        AnswerAlertKey("BUY_CONFIRM_MESSAGE");
        m_driver.Until([] { return GetAppData().user.HasItem(kPackage); }, "the package");
        PrintState(Phase::Buy);
        ReachMain();
    }

    /// Earns a reward in an offerwall, unless one was earned before, and waits until it is paid.
    void ClaimAReward() {
        if (CountRewards("FREE_CHARGE_QUEUE") == 0) {
            TapWhenReady("OnChargeGoldBtn");
            m_driver.Until("UIBuyGoldPopup");
            TapWhenReady("무료 충전소 2");
            m_driver.Until("AdPOPcorn");
            TapWhenReady("StandInAccept");
            PrintState("earned");
        }
        m_driver.Until([] { return CountRewards("FREE_CHARGE_END_LIST") > 0; }, "the reward to be paid");
        PrintState(Phase::Claim);
        ReachMain();
    }
};

TEST_F(KillJourney, DISABLED_Run) {
    Begin(Phase::Start);
    StartToMain();
    PrintState(Phase::Start);
    if (GetAppData().game.HeroInfos[kHero - 1].nScene <= kFirstScene) {
        Begin(Phase::Story);
        ReadTheScene();
    }
    if (!GetAppData().user.HasItem(kPackage)) {
        Begin(Phase::Buy);
        BuyThePackage();
    }
    if (CountRewards("FREE_CHARGE_END_LIST") == 0) {
        Begin(Phase::Claim);
        ClaimAReward();
    }
    Print(fmt::format("done after {} frames", Pace::nFrames));
}

/// One of the state lines that a run printed.
struct State {
    std::string strAfter;
    std::map<std::string, int> values;

    int operator[](const std::string& a_strName) const {
        const auto found = values.find(a_strName);
        return found == values.end() ? -1 : found->second;
    }
    std::string Text() const {
        std::string text = strAfter;
        for (const auto& [name, value] : values) text += fmt::format(" {}={}", name, value);
        return text;
    }

    static State Parse(const std::string& a_strLine) {
        std::istringstream words(a_strLine);
        State state;
        std::string word;
        words >> word >> state.strAfter;
        while (words >> word)
            if (const std::size_t equals = word.find('='); equals != std::string::npos)
                state.values[word.substr(0, equals)] = std::stoi(word.substr(equals + 1));
        return state;
    }
};

/// What a run printed, with the time of each line since its start.
struct Outcome {
    std::vector<std::pair<double, std::string>> lines;
    std::string strOutput;
    bool bKilled = false;
    /// Killed because it had neither ended nor reached the moment of its kill in the longest time a run takes.
    bool bHung = false;
    bool bFinished = false;
    int nStatus = 0;

    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& [time, line] : lines)
            if (line.starts_with("state ")) states.push_back(State::Parse(line));
        return states;
    }
    /// Of the line, or of the first that begins with it.
    std::optional<double> TimeOf(std::string_view a_strLine, bool a_bPrefix = false) const {
        for (const auto& [time, line] : lines)
            if (a_bPrefix ? line.starts_with(a_strLine) : line == a_strLine) return time;
        return std::nullopt;
    }
};

/// The journey run again and again on one service, which keeps the books across the kills, each run killed at a
/// random moment of a phase.
class Kills : public testing::Test {
protected:
    Kills() {
        // The service's calendar stands still, so that no run crosses midnight and is paid a new day's attendance.
        PlatformOptions options = PlatformOptions::Headless(m_folder / "platform");
        options.lStartTime = DateTime{2025, 3, 5, 10}.ToUnixTime();
        m_platform.emplace(options);
        m_pService = LocalService::Start({m_folder / "service", SEOGA_CONTENT_FOLDER});
        if (!m_pService) throw std::runtime_error("the local service does not start");
    }

    /// Runs the journey on the data folder, and kills it a_fDelay seconds after it has printed the line, if it has
    /// not ended by then.
    Outcome RunJourney(const std::filesystem::path& a_data, std::optional<std::pair<std::string, double>> a_kill) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);

        ChildEnvironment environment;
        environment.Set("SEOGA_KILL_DATA", a_data.string());
        environment.Set("SEOGA_KILL_SERVER", m_pService->Address());
        // A killed run leaves its own temporary folders behind; these go with this test's.
        std::filesystem::create_directories(m_folder / "tmp");
        environment.Set("TMPDIR", (m_folder / "tmp").string());
        std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=KillJourney.DISABLED_Run";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};

        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environment.Variables());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (spawned != 0) {
            close(output[0]);
            throw std::runtime_error("the journey does not start");
        }

        Outcome run;
        const Clock::time_point start = Clock::now();
        std::mutex mutex;
        std::condition_variable changed;
        bool ended = false;
        std::thread reader([&] {
            std::string pending;
            char buffer[4096];
            for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) != 0;) {
                if (count < 0) {
                    if (errno == EINTR) continue;
                    break;
                }
                const std::scoped_lock lock(mutex);
                run.strOutput.append(buffer, count);
                pending.append(buffer, count);
                for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                    if (pending.starts_with(kLine))
                        run.lines.emplace_back(Seconds(Clock::now() - start).count(),
                                               pending.substr(kLine.size(), end - kLine.size()));
                changed.notify_all();
            }
            const std::scoped_lock lock(mutex);
            ended = true;
            changed.notify_all();
        });

        {
            std::unique_lock lock(mutex);
            const auto seen = [&] { return ended || (a_kill && run.TimeOf(a_kill->first)); };
            changed.wait_until(lock, start + kLongest, seen);
            if (!ended) {
                const Clock::time_point moment = a_kill && run.TimeOf(a_kill->first)
                                                     ? start + std::chrono::duration_cast<Clock::duration>(
                                                                   Seconds(*run.TimeOf(a_kill->first) + a_kill->second))
                                                     : start + kLongest;
                changed.wait_until(lock, moment, [&] { return ended; });
                if (!ended) {
                    kill(child, SIGKILL);
                    run.bKilled = true;
                    run.bHung = moment == start + kLongest;
                }
            }
        }
        reader.join();
        close(output[0]);
        int status = 0;
        waitpid(child, &status, 0);
        run.nStatus = status;
        run.bFinished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.TimeOf("done", true);
        return run;
    }

    /// The journey once without a kill: the state after each phase and how long each took.
    void RunTheReference() {
        const Outcome run = RunJourney(m_folder / "reference", std::nullopt);
        ASSERT_TRUE(run.bFinished) << (run.bHung ? "the run hung\n" : "") << run.strOutput;
        for (const State& state : run.States()) m_reference[state.strAfter] = state;
        for (std::size_t i = 0; i + 1 < std::size(kPhases); ++i) {
            const std::string begin = fmt::format("begin {}", NameOf(kPhases[i]));
            const std::string next = fmt::format("begin {}", NameOf(kPhases[i + 1]));
            m_duration[kPhases[i]] = run.TimeOf(next).value() - run.TimeOf(begin).value();
        }
        m_duration[Phase::Claim] = run.TimeOf("done", true).value() - run.TimeOf("begin claim").value();
        m_nLoveBefore = m_reference.at("start")["love"];
        m_nLoveAfter = m_reference.at("story")["love"];
        m_nBaseGold = m_reference.at("start")["gold"];
        m_nPrice = m_reference.at("story")["gold"] - m_reference.at("buy")["gold"];
        m_nReward = m_reference.at("claim")["gold"] - m_reference.at("buy")["gold"];
        ASSERT_GT(m_nPrice, 0);
        ASSERT_GT(m_nReward, 0);
    }

    /// The gold that the books paid for rewards, from the balance that the first login left and the purchase.
    int Earned(const LocalService::User& a_user) const {
        return a_user.nGold - m_nBaseGold + m_nPrice * int(a_user.items.contains(kPackage));
    }

    /// What the books hold for the user once a run has ended: each purchase and each reward counted once, and all
    /// that the run saw paid.
    LocalService::User ExpectTheBooks(const State& a_last, const std::string& a_strWhere) {
        LocalService::User user = m_pService->FindUser(a_last["uno"]).value();
        const bool owned = user.items.contains(kPackage);
        const int earned = Earned(user);
        SCOPED_TRACE(fmt::format("{}: the books hold {} gold and {}the package; the app last stored {}", a_strWhere,
                                 user.nGold, owned ? "" : "not ", a_last.Text()));
        EXPECT_TRUE(earned == 0 || earned == m_nReward) << "the books paid " << earned << " for rewards";
        EXPECT_GE(int(owned), a_last["owned"]) << "a purchase that the app saw";
        EXPECT_GE(earned, m_nReward * a_last["paid"]) << "a reward that the app saw paid";
        return user;
    }

    /// What a run found at its start holds all that the run before had stored before its kill, and the balance and
    /// the package are the books'.
    void ExpectKept(const State& a_before, const LocalService::User& a_books, const State& a_after,
                    const std::string& a_strWhere) {
        SCOPED_TRACE(fmt::format("{}: before the kill {}, after it {}", a_strWhere, a_before.Text(), a_after.Text()));
        if (a_before["uno"] > 0) {
            EXPECT_EQ(a_after["uno"], a_before["uno"]) << "the account";
        }
        EXPECT_GE(a_after["scene"], a_before["scene"]) << "a finished scene";
        EXPECT_GE(a_after["paid"], a_before["paid"]) << "a paid reward";
        EXPECT_GE(a_after["paid"] + a_after["queued"], a_before["paid"] + a_before["queued"]) << "an earned reward";
        EXPECT_EQ(a_after["owned"], int(a_books.items.contains(kPackage))) << "the package, as the books hold it";
        // The start may claim a reward that waited in the queue.
        const bool claimedNow = a_after["paid"] > 0 && Earned(a_books) == 0;
        EXPECT_EQ(a_after["gold"], a_books.nGold + (claimedNow ? m_nReward : 0)) << "the balance, as in the books";
    }

    /// What holds for every state that a run stored: the love points go with the scene, a reward is paid once.
    void ExpectSound(const State& a_state, const std::string& a_strWhere) {
        SCOPED_TRACE(fmt::format("{}: {}", a_strWhere, a_state.Text()));
        if (a_state["scene"] <= kFirstScene)
            EXPECT_EQ(a_state["love"], m_nLoveBefore) << "love points before the scene's end";
        else
            EXPECT_EQ(a_state["love"], m_nLoveAfter) << "love points after it, counted once";
        EXPECT_LE(a_state["paid"] + a_state["queued"], 1) << "one reward was earned";
        if (a_state.strAfter == "earned") {
            EXPECT_EQ(a_state["paid"] + a_state["queued"], 1) << "a reward is stored once it is reported";
        }
        EXPECT_EQ(a_state["missions"], a_state["paid"]) << "the offerwall mission counts each paid reward once";
    }

    void ExpectAsTheReference(const State& a_state, const LocalService::User& a_books, const std::string& a_strWhere) {
        SCOPED_TRACE(fmt::format("{}: {}", a_strWhere, a_state.Text()));
        const State& reference = m_reference.at("claim");
        for (const char* name : {"scene", "love", "gold", "owned", "queued", "paid", "missions"})
            EXPECT_EQ(a_state[name], reference[name]) << name;
        EXPECT_EQ(a_books.nGold, reference["gold"]) << "the books";
    }

    /// Kills that many runs, each at a random moment of one of the phases: the first phase that the data folder has
    /// still to do, when it is one of them. A folder whose journey has ended gives way to a fresh one.
    void KillDuring(std::initializer_list<Phase> a_phases, int a_nKills) {
        RunTheReference();
        if (HasFatalFailure()) return;
        const std::uint32_t seed = FaultSeed();
        std::mt19937 random(seed);
        int kills = 0;
        int folders = 0;
        std::filesystem::path data = m_folder / "run0";
        // The last state that a run on this folder stored, and the books after that run.
        std::optional<std::pair<State, LocalService::User>> stored;
        for (int runs = 0; kills < a_nKills && !HasFailure(); ++runs) {
            ASSERT_LT(runs, 4 * a_nKills + 8) << "seed " << seed << ": the kills miss their phases";
            // The phases run in their order, from the first that the folder has still to do.
            Phase next = NextPhase(stored ? &stored->first : nullptr);
            while (next < Phase::Claim && std::ranges::find(a_phases, next) == a_phases.end())
                next = Phase(int(next) + 1);
            std::optional<std::pair<std::string, double>> kill;
            if (std::ranges::find(a_phases, next) != a_phases.end())
                kill = {fmt::format("begin {}", NameOf(next)),
                        std::uniform_real_distribution(0.0, m_duration.at(next))(random)};
            const Outcome run = RunJourney(data, kill);
            const std::string where =
                fmt::format("seed {}, kill {}, run {}, {}", seed, kills + 1, runs + 1,
                            kill ? fmt::format("killed {:.3f} s into {}", kill->second, NameOf(next)) : "not killed");
            ASSERT_TRUE(run.bKilled || run.bFinished) << where << ": the run failed\n" << run.strOutput;
            ASSERT_FALSE(run.bHung) << where << ": the run hung before the moment of its kill\n" << run.strOutput;

            const std::vector<State> states = run.States();
            if (stored && !states.empty()) ExpectKept(stored->first, stored->second, states.front(), where);
            for (const State& state : states) ExpectSound(state, where);
            if (!states.empty()) stored = {states.back(), {}};
            if (stored) stored->second = ExpectTheBooks(stored->first, where);
            if (HasFailure()) std::cout << run.strOutput;

            if (run.bKilled) {
                ++kills;
                continue;
            }
            ExpectAsTheReference(states.back(), stored->second, where);
            data = m_folder / fmt::format("run{}", ++folders);
            stored.reset();
        }
    }

    /// The phase that a run on a folder with that stored state begins with, after its start.
    static Phase NextPhase(const State* a_stored) {
        if (!a_stored) return Phase::Start;
        const State& state = *a_stored;
        if (state["scene"] <= kFirstScene) return Phase::Story;
        if (state["owned"] == 0) return Phase::Buy;
        return Phase::Claim;
    }

    /// A run that neither ends nor is killed by then has hung.
    static constexpr std::chrono::seconds kLongest{300};

    TempFolder m_folder;
    std::optional<Platform> m_platform;
    std::unique_ptr<LocalService> m_pService;
    std::map<std::string, State> m_reference;
    std::map<Phase, double> m_duration;
    int m_nLoveBefore = 0;
    int m_nLoveAfter = 0;
    int m_nBaseGold = 0;
    int m_nPrice = 0;
    int m_nReward = 0;
};

TEST_F(Kills, DuringTheFirstStartAndTheDownload) {
    KillDuring({Phase::Start}, FaultRounds(5, 70));
}

TEST_F(Kills, DuringAStoryScene) {
    KillDuring({Phase::Story}, FaultRounds(5, 65));
}

TEST_F(Kills, DuringAPurchaseAndAClaim) {
    KillDuring({Phase::Buy, Phase::Claim}, FaultRounds(5, 65));
}

/// What the preferences hold after each of their commits, which is what a kill at any moment leaves: the store's
/// file and its log, copied as each commit ends. Main thread only, as the app's own writes here are.
class StoredMoments : public AppTest {
protected:
    StoredMoments() {
        s_pCurrent = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&WatchPreferences));
    }
    ~StoredMoments() override {
        Stop();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&WatchPreferences));
        s_pCurrent = nullptr;
    }

    /// The text of a key in each moment copied while watching, in order.
    std::vector<std::pair<int, std::string>> EachMoment(const std::string& a_strIntKey,
                                                        const std::string& a_strTextKey) {
        std::vector<std::pair<int, std::string>> moments;
        for (int moment = 0; moment < m_nMoments; ++moment) {
            const std::filesystem::path file = MomentFolder(moment) / "preferences.db";
            sqlite3* database = nullptr;
            sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
            const auto read = [&](const std::string& a_strKey) {
                sqlite3_stmt* statement = nullptr;
                sqlite3_prepare_v2(database, "SELECT value FROM preference WHERE key = ?", -1, &statement, nullptr);
                sqlite3_bind_text(statement, 1, a_strKey.c_str(), -1, SQLITE_TRANSIENT);
                std::string value;
                if (sqlite3_step(statement) == SQLITE_ROW)
                    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                sqlite3_finalize(statement);
                return value;
            };
            const std::string count = read(a_strIntKey);
            moments.emplace_back(count.empty() ? 0 : std::stoi(count), read(a_strTextKey));
            sqlite3_close(database);
        }
        return moments;
    }

    std::atomic<bool> m_bWatching = false;

private:
    static int WatchPreferences(sqlite3* a_pDatabase, const char**, const void*) {
        const char* file = sqlite3_db_filename(a_pDatabase, "main");
        if (file && std::string_view(file).ends_with("/preferences.db"))
            sqlite3_trace_v2(a_pDatabase, SQLITE_TRACE_PROFILE, &OnStatementEnd, nullptr);
        return SQLITE_OK;
    }

    static int OnStatementEnd(unsigned, void*, void* a_pStatement, void*) {
        auto* statement = static_cast<sqlite3_stmt*>(a_pStatement);
        StoredMoments* test = s_pCurrent;
        if (!test || !test->m_bWatching || std::string_view(sqlite3_sql(statement)) != "COMMIT") return 0;
        const std::filesystem::path file = sqlite3_db_filename(sqlite3_db_handle(statement), "main");
        const std::filesystem::path folder = test->MomentFolder(test->m_nMoments++);
        std::filesystem::create_directories(folder);
        for (const char* suffix : {"", "-wal"})
            std::filesystem::copy_file(file.string() + suffix, folder / ("preferences.db" + std::string(suffix)));
        return 0;
    }

    std::filesystem::path MomentFolder(int a_nMoment) const { return m_folder / "moments" / std::to_string(a_nMoment); }

    static inline StoredMoments* s_pCurrent = nullptr;
    int m_nMoments = 0;
};

TEST_F(StoredMoments, AnOfferwallRewardIsFiledAsPaidTogetherWithItsMissionCount) {
    StartAsGuest();
    TapWhenReady("OnChargeGoldBtn");
    m_driver.Until("UIBuyGoldPopup");
    TapWhenReady("무료 충전소 2");
    m_driver.Until("AdPOPcorn");
    m_bWatching = true;
    TapWhenReady("StandInAccept");
    m_driver.Until([] { return GetAppData().user.GetMissionCount(MissionNo::MISSION_FREE_CHARGE) > 0; },
                   "the reward to be paid");
    m_bWatching = false;

    const auto moments = EachMoment(PrefKey::MissionCount(MissionNo::MISSION_FREE_CHARGE), "FREE_CHARGE_END_LIST");
    ASSERT_FALSE(moments.empty());
    EXPECT_EQ(moments.back().first, 1) << "the last moment holds the count";
    for (std::size_t moment = 0; moment < moments.size(); ++moment) {
        const auto& [count, paid] = moments[moment];
        EXPECT_EQ(count, paid.empty() ? 0 : 1) << "moment " << moment << " of " << moments.size() << ": " << paid;
    }
}

}  // namespace
}  // namespace seoga
