#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "faults/Rounds.h"
#include "faults/Towards.h"
#include "service/LocalService.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace seoga {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Longer than any run here takes to get where it quits, also under the sanitizers on a busy machine.
constexpr auto kPatience = 240s;

/// A program of the build in a process of its own, its output kept in files of the folder. Killed when dropped.
class Child : public ChildProcess {
public:
    Child(const std::vector<std::string>& a_ltArguments, const std::filesystem::path& a_folder)
        : ChildProcess(a_ltArguments, {.output = a_folder / "output.txt", .errors = a_folder / "errors.txt"}),
          m_output(a_folder / "output.txt"),
          m_errors(a_folder / "errors.txt") {}

    /// How long its threads have waited for a processor while they could have run, added up, as of the last look at
    /// each while it was there to look at.
    Clock::duration QueuedTime() {
        std::error_code missing;
        for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", Pid()), missing)) {
            std::ifstream stat(task.path() / "schedstat");
            std::uint64_t running = 0;
            std::uint64_t queued = 0;
            if (stat >> running >> queued) m_queued[task.path().filename()] = std::chrono::nanoseconds(queued);
        }
        Clock::duration total{};
        for (const auto& [thread, queued] : m_queued) total += queued;
        return total;
    }
    std::string Output() const { return Read(m_output); }
    std::chrono::system_clock::time_point LastOutputTime() const {
        struct stat status {};
        stat(m_output.c_str(), &status);
        return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    }
    std::string Errors() const { return Read(m_errors); }

private:
    static std::string Read(const std::filesystem::path& a_file) {
        std::ostringstream text;
        text << std::ifstream(a_file).rdbuf();
        return text.str();
    }

    const std::filesystem::path m_output;
    const std::filesystem::path m_errors;
    std::map<std::string, Clock::duration> m_queued;
};

/// The service of one round, which can hold back the answer to one request until the round ends.
class HoldingService {
public:
    /// a_isHeld picks the request to hold; the others pass.
    HoldingService(const std::filesystem::path& a_folder, std::function<bool(const LocalService::Request&)> a_isHeld)
        : m_pService(LocalService::Start({a_folder / "service", SEOGA_CONTENT_FOLDER})) {
        if (!m_pService) throw std::runtime_error("the local service does not start");
        m_pService->SetFilter([this, isHeld = std::move(a_isHeld)](const LocalService::Request& a_request,
                                                                   const LocalService::Handler& a_service) {
            std::unique_lock lock(m_mutex);
            if (m_bHolding || !isHeld(a_request)) {
                lock.unlock();
                return a_service(a_request);
            }
            m_bHolding = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_bReleased; });
            return LocalService::Reply{.nStatus = 503};
        });
    }
    ~HoldingService() {
        {
            const std::scoped_lock lock(m_mutex);
            m_bReleased = true;
            m_changed.notify_all();
        }
        m_pService.reset();
    }

    const std::string& Address() const { return m_pService->Address(); }

    /// Whether the request came while the child ran, and is being held.
    bool WaitForTheHold(Child& a_child) {
        std::unique_lock lock(m_mutex);
        for (const auto end = Clock::now() + kPatience; !m_bHolding && Clock::now() < end;)
            if (!m_changed.wait_for(lock, 10ms, [this] { return m_bHolding; }) && !a_child.IsRunning()) break;
        return m_bHolding;
    }

private:
    std::unique_ptr<LocalService> m_pService;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bHolding = false;
    bool m_bReleased = false;
};

/// The parts of a child's errors that a sanitizer or a crash writes; empty when there are none.
std::string Reports(const std::string& a_strErrors) {
    std::string reports;
    std::istringstream lines(a_strErrors);
    for (std::string line; std::getline(lines, line);)
        if (line.find("Sanitizer") != line.npos || line.find("runtime error") != line.npos ||
            line.find("terminate called") != line.npos)
            reports += line + "\n";
    return reports;
}

/// Expects the child, asked to quit at that moment, to end at once, well, and without a report.
void ExpectEndsAtOnce(Child& a_child, const std::string& a_strRound, std::chrono::system_clock::time_point a_asked) {
    using std::chrono::milliseconds;
    const auto queuedBefore = a_child.QueuedTime();
    const auto since = [&] {
        return std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now() - a_asked);
    };
    // On a busy machine the child waits for a processor, which is not the app's doing: that time is not counted.
    auto own = since();
    while (a_child.IsRunning() && own < kAtOnce && since() < 10 * kAtOnce) {
        std::this_thread::sleep_for(2ms);
        own = since() - std::chrono::duration_cast<milliseconds>(a_child.QueuedTime() - queuedBefore);
    }
    const bool ended = !a_child.IsRunning();
    std::cout << a_strRound << " took " << own.count() << " ms, and " << (since() - own).count()
              << " ms more waiting for a processor\n";
    if (!ended) a_child.WaitFor(10s);
    EXPECT_TRUE(ended) << a_strRound << ": still running " << own.count() << " ms after it was asked to quit ("
                       << since().count() << " ms with the time it waited for a processor)";
    EXPECT_TRUE(a_child.EndedWell()) << a_strRound << ": " << a_child.Outcome() << "\n" << a_child.Errors();
    EXPECT_EQ(Reports(a_child.Errors()), "") << a_strRound;
}

void ExpectSignalEndsAtOnce(Child& a_child, const std::string& a_strRound, int a_nSignal) {
    ASSERT_TRUE(a_child.IsRunning()) << a_strRound << ": ended before it was asked to (" << a_child.Outcome() << ")\n"
                                     << a_child.Errors() << a_child.Output();
    const auto asked = std::chrono::system_clock::now();
    a_child.Signal(a_nSignal);
    ExpectEndsAtOnce(a_child, a_strRound, asked);
}

/// The test's own randomness, from the fault seed and the round, so that no round's choices hang on those before it.
std::mt19937 RoundRandom(int a_nRound) {
    std::seed_seq seed{FaultSeed(), std::uint32_t(a_nRound)};
    return std::mt19937(seed);
}

std::string Describe(std::string_view a_strTest, int a_nRound, std::string_view a_strWhat) {
    return fmt::format("{} round {} (SEOGA_FAULT_SEED={}): {}", a_strTest, a_nRound, FaultSeed(), a_strWhat);
}

int AnySignal(std::mt19937& a_random) {
    return a_random() % 2 ? SIGTERM : SIGINT;
}

bool IsPurchase(const LocalService::Request& a_request) {
    return LocalService::FunctionOf(a_request) == "buyItem";
}

/// From the first start as a guest to the main screen with nothing over it.
std::string ToTheMainScreen() {
    return std::string(kGuestLoginScript) + "wait 2\nback\nwait 0.5\nback\nwait 0.5\n";
}

/// From the main screen into the story, past its first question.
constexpr std::string_view kIntoTheStory = R"(tap OnContinueBtn
until UIGame
until 이름을
wait 1
tap SetName
wait 1
)";

/// From the main screen to the confirmation of a purchase with gold, and the purchase.
constexpr std::string_view kAPurchase = R"(tap 10화
until UIPopupBuyConfirm
wait 0.5
tap OnBtnGold
)";

std::vector<std::string> Driver(const TempFolder& a_folder, std::string_view a_strScript,
                                std::optional<std::string> a_strServer, std::uint32_t a_nSeed) {
    std::ofstream(a_folder / "script.txt") << a_strScript;
    std::vector<std::string> arguments{SEOGA_DRIVE_PROGRAM, "--data", (a_folder / "data").string(), "--seed",
                                       std::to_string(a_nSeed)};
    if (a_strServer) arguments.insert(arguments.end(), {"--server", *a_strServer});
    arguments.push_back((a_folder / "script.txt").string());
    return arguments;
}

/// The app as a person starts it, with SDL's window that draws nowhere.
std::vector<std::string> App(const TempFolder& a_folder, std::optional<std::string> a_strServer) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::vector<std::string> arguments{SEOGA_APP_PROGRAM, "--data", (a_folder / "data").string()};
    if (a_strServer) arguments.insert(arguments.end(), {"--server", *a_strServer});
    return arguments;
}

bool WaitUntil(const std::function<bool()>& a_condition, Child& a_child) {
    for (const auto end = Clock::now() + kPatience; !a_condition(); std::this_thread::sleep_for(5ms))
        if (!a_child.IsRunning() || Clock::now() > end) return false;
    return true;
}

TEST(Quit, ASignalEndsTheAppAtAnyMomentOfItsFirstStart) {
    for (int round = 0, rounds = FaultRounds(4, 30); round < rounds; ++round) {
        std::mt19937 random = RoundRandom(round);
        const int signal = AnySignal(random);
        const auto moment = std::chrono::milliseconds(random() % 3000);
        const std::string what =
            Describe("first start", round, fmt::format("signal {} {} ms after main", signal, moment.count()));

        const TempFolder folder;
        Child app(App(folder, std::nullopt), folder.Path());
        // The data folder is made in main, after the signals are caught; before that, a signal ends any process.
        ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder / "data"); }, app)) << what;
        std::this_thread::sleep_for(moment);
        ExpectSignalEndsAtOnce(app, what, signal);
    }
}

TEST(Quit, ASignalEndsTheRunWhileTheServiceHoldsADownloadOrAPurchaseBack) {
    const auto isDownload = [](const LocalService::Request& a_request) {
        return LocalService::FunctionOf(a_request).empty();
    };
    const struct Case {
        std::string strWhat;
        bool bApp;
        std::string strScript;
        std::function<bool(const LocalService::Request&)> isHeld;
        /// The held request is the n-th of those that it picks, n from 1 up to this.
        int nLatest;
    } cases[] = {
        {"the catalogue of a first start", true, "", isDownload, 2},
        {"the bundles of a first start", false, ToTheMainScreen(), isDownload, 8},
        {"a purchase", false, ToTheMainScreen() + std::string(kAPurchase) + "wait 30\n", IsPurchase, 1},
    };
    for (int round = 0, rounds = FaultRounds(3, 15); round < rounds; ++round) {
        std::mt19937 random = RoundRandom(round);
        const Case& c = cases[round % std::size(cases)];
        const int held = int(random() % c.nLatest) + 1;
        const int signal = AnySignal(random);
        const auto moment = std::chrono::milliseconds(random() % 200);
        const std::string what = Describe(
            c.strWhat, round, fmt::format("request {} held, signal {} {} ms later", held, signal, moment.count()));

        const TempFolder folder;
        int seen = 0;
        HoldingService service(folder.Path(), [&](const LocalService::Request& a_request) {
            return c.isHeld(a_request) && ++seen == held;
        });
        Child child(c.bApp ? App(folder, service.Address()) : Driver(folder, c.strScript, service.Address(), round + 1),
                    folder.Path());
        ASSERT_TRUE(service.WaitForTheHold(child)) << what << ": the request never came (" << child.Outcome() << ")\n"
                                                   << child.Output();
        std::this_thread::sleep_for(moment);
        ExpectSignalEndsAtOnce(child, what, signal);
    }
}

TEST(Quit, ClosingTheWindowOrTheQuitPopupEndsTheRunAtOnceInTheStoryAndInAPurchase) {
    enum Moment { kInTheStory, kInAPurchase, kByTheQuitPopup };
    for (int round = 0, rounds = FaultRounds(3, 12); round < rounds; ++round) {
        std::mt19937 random = RoundRandom(round);
        std::string script = ToTheMainScreen();
        std::string what;
        switch (Moment(round % 3)) {
            case kInTheStory: {
                const int steps = int(random() % 40);
                script += kIntoTheStory;
                for (int step = 0; step < steps; ++step)
                    script += fmt::format("wait {}\ntap 225 400\n", random() % 3 * 0.5);
                script += "dump\nclose\n";
                what = Describe("the story", round, fmt::format("closed after {} steps", steps));
                break;
            }
            case kInAPurchase:
                script += std::string(kAPurchase) + "dump\nclose\n";
                what = Describe("a purchase", round, "closed as the purchase is sent");
                break;
            case kByTheQuitPopup: {
                const float wait = float(random() % 20) / 2;
                script += fmt::format("wait {}\nback\nwait 0.5\ndump\ntap 종료\n", wait);
                what = Describe("the main screen", round, fmt::format("the quit popup after {} s", wait));
                break;
            }
        }

        const TempFolder folder;
        // The purchase's answer is held, so that the close comes while it is under way.
        HoldingService service(folder.Path(), IsPurchase);
        Child driver(Driver(folder, script, service.Address(), round + 1), folder.Path());
        // The dump is the last thing written before the quit, which the driver may have done by the time the test
        // reads it.
        ASSERT_TRUE(WaitUntil([&] { return driver.Output().find("controls:") != std::string::npos; }, driver) ||
                    driver.Output().find("controls:") != std::string::npos)
            << what << ": " << driver.Outcome() << "\n"
            << driver.Output();
        ExpectEndsAtOnce(driver, what, driver.LastOutputTime());
        EXPECT_THAT(driver.Output(), testing::Not(testing::HasSubstr("line "))) << what << ": a line failed";
    }
}

}  // namespace
}  // namespace seoga
