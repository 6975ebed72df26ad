// seoga-bench: times the app against plain SDL drawing, and prints one line "NAME FIGURE" for each figure at its end.
//
//     build/bin/seoga-bench [--short] [Google Benchmark's options]
//
// --short runs a few iterations of each, only to see that everything runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AppSession.h"
#include "BareDraw.h"
#include "pack/Sheets.h"
#include "platform/Platform.h"
#include "story/scene/StoryManager.h"

// The parent's environment, which FirstFrame copies for the programs it starts.
extern char** environ;

namespace seoga::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Set by main before Register runs, as Count reads it when the iterations are fixed.
bool g_bShort = false;
/// The seconds of each iteration, by what was timed.
std::map<std::string, std::vector<double>> g_samples;
// Single values that are not samples. Like g_samples, it is read with [], so a benchmark that did
// not run leaves a 0 here.
std::map<std::string, double> g_figures;

int Count(int a_nFull, int a_nShort) {
    return g_bShort ? a_nShort : a_nFull;
}

double Since(SteadyClock::time_point a_start) {
    return std::chrono::duration<double>(SteadyClock::now() - a_start).count();
}

/// The p-th fraction of the samples, by the nearest rank.
double Percentile(std::vector<double> a_ltSamples, double a_dFraction) {
    if (a_ltSamples.empty()) return 0;
    std::ranges::sort(a_ltSamples);
    // The index is the rank less one. For 200 samples and 0.99 it is 197, the 198th value; for 5
    // samples and 0.5 it is 2, the middle one. The small term pulls an exact product just below
    // the whole number, so that 10 samples and 0.5 give 4 and not 5.
    const auto rank = std::size_t(std::max(0.0, a_dFraction * double(a_ltSamples.size()) - 1e-9));
    return a_ltSamples[std::min(rank, a_ltSamples.size() - 1)];
}

double Median(const std::vector<double>& a_ltSamples) {
    return Percentile(a_ltSamples, 0.5);
}

// Gives the time to the library, which under UseManualTime counts only this, and keeps it for
// PrintFigures, which works on the samples and not on the library's report.
void Record(benchmark::State& a_state, const std::string& a_strName, double a_dSeconds) {
    a_state.SetIterationTime(a_dSeconds);
    g_samples[a_strName].push_back(a_dSeconds);
}

void BareDrawFrames(benchmark::State& a_state) {
    BareDraw bare;
    // A few frames outside the samples, so that first-use costs do not enter them.
    for (int i = 0; i < 10; ++i) bare.Frame();
    for (auto _ : a_state) {
        const SteadyClock::time_point start = SteadyClock::now();
        bare.Frame();
        Record(a_state, "bare_draw", Since(start));
    }
}

/// The fingers of the taps in real time come at random moments of a frame, the same for the bare loop and the app.
constexpr double kLeastFingerDelay = 0.02;
constexpr double kFrameSeconds = 1.0 / 60;

void BareTaps(benchmark::State& a_state) {
    BareDraw bare;
    // The seed and the least delay match those in AppSession, so both have to change together if
    // the fingers are to keep coming at the same moments.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> phase(0, kFrameSeconds);
    for (auto _ : a_state) Record(a_state, "bare_tap", bare.TimedTap(kLeastFingerDelay + phase(random)));
}

void StoryTaps(benchmark::State& a_state) {
    // Built outside the loop, so the start and the login are not timed. One session serves all
    // iterations, and the story plays on from tap to tap.
    AppSession session;
    for (auto _ : a_state) Record(a_state, "story_tap", session.StoryTap(Timing::Wait));
}

void ReaderTaps(benchmark::State& a_state) {
    AppSession session;
    for (auto _ : a_state) Record(a_state, "reader_tap", session.ReaderTap(Timing::Wait));
}

// Long scenes: sheets of the sample's own kind of lines, packed as the packer packs them.
std::filesystem::path g_sheetFolder;

std::filesystem::path LongSheet(int a_nLines) {
    if (g_sheetFolder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "seoga-sheets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        g_sheetFolder = pattern;
    }
    const std::filesystem::path csv = g_sheetFolder / fmt::format("a-{}.csv", a_nLines);
    std::filesystem::path packed = g_sheetFolder / fmt::format("a-{}.txt", a_nLines);
    // A sheet is made once for each length and used again if the benchmark repeats.
    if (std::filesystem::exists(packed)) return packed;
    {
        // The inner block closes the file, so that everything is written before ReadSheets opens
        // it.
        std::ofstream out(csv);
        out << "#A scene,B line,C choice,D bg,E face,F actor,G faces,H actors,I speaker,J text,K bgm\n";
        for (int line = 1; line <= a_nLines; ++line) {
            const bool newPlace = line % 50 == 1;
            out << fmt::format(
                "3,{},,{},{},1,{},1,강시우,\"{}번째 줄. 나침반 바늘이 떨리다가, 내 쪽을 향해 멈췄다.\",{}\n", line,
                newPlace ? std::to_string(line / 50 % 16 + 1) : "", line % 4, line % 6 + 1, line,
                newPlace ? std::to_string(line / 50 % 5 + 1) : "");
        }
    }
    const std::vector<pack::Sheet> sheets = pack::ReadSheets(csv);
    if (sheets.size() != 1) throw std::runtime_error("the long scene does not pack");
    std::ofstream(packed) << sheets.front().strText;
    return packed;
}

void LoadScene(benchmark::State& a_state, int a_nLines) {
    const std::filesystem::path sheet = LongSheet(a_nLines);
    for (auto _ : a_state) {
        // The time covers reading the file and parsing it. It is taken before the check of the
        // rows, so the check costs nothing in the figure.
        const SteadyClock::time_point start = SteadyClock::now();
        std::ifstream file(sheet, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const StoryScene scene = StoryManager::Parse(text, -1);
        const double seconds = Since(start);
        // A parser that drops rows would look fast, so a wrong count fails the benchmark.
        if (int(scene.Rows().size()) != a_nLines) a_state.SkipWithError("the long scene lost lines");
        benchmark::DoNotOptimize(scene.Rows().data());
        Record(a_state, fmt::format("parse_{}", a_nLines), seconds);
    }
}

void ReaderLines(benchmark::State& a_state) {
    AppSession session;
    // Uses the default timing, the app's own work on the virtual clock, where ReaderTaps measures
    // the real wait.
    for (auto _ : a_state) Record(a_state, "reader_line", session.ReaderTap());
    g_figures["undrawn_reader_taps"] = session.UndrawnTaps();
}

/// The story game's lines, then its memory after 500 lines and after 5,000, then frames in which nothing changes.
void StoryLines(benchmark::State& a_state) {
    // The peak is the story's: the reader's session and the long scenes before it are gone.
    ResetPeakResident();
    AppSession session;
    // Both marks have to lie within the iterations that Register sets for this benchmark, 5,000 or
    // 20, or their figures stay 0.
    const int early = Count(500, 10);
    const int late = Count(5000, 20);
    for (auto _ : a_state) {
        Record(a_state, "story_line", session.StoryTap());
        // StoryTap adds exactly one line per call, so the equality holds once and no mark is
        // skipped.
        if (session.StoryLines() == early) {
            g_figures["memory_mib"] = PeakResidentMib();
            g_figures["resident_early"] = ResidentMib();
        }
        if (session.StoryLines() == late) g_figures["resident_late"] = ResidentMib();
    }
    g_figures["undrawn_story_taps"] = session.UndrawnTaps();
    // Taken after the loop, on the screen that the last line left, and kept out of the library's
    // own timing.
    for (int i = 0; i < Count(120, 5); ++i) g_samples["idle_frame"].push_back(session.IdleFrame());
}

/// Starts the program with the environment's additions and gives the seconds until it prints its first frame's line.
double FirstFrame(const std::vector<std::string>& a_ltArguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output goes into the pipe, where the loop below waits for its line, and its
    // error output is dropped.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> environment = {"SEOGA_FIRST_FRAME=1", "SDL_VIDEODRIVER=dummy",
                                            "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy",
                                            "ALSOFT_DRIVERS=null"};
    // Inherited SDL_ settings are left out, since a second SDL_VIDEODRIVER, for example, could
    // compete with the one above. Everything else is passed on.
    for (char** entry = environ; *entry; ++entry)
        if (!std::strchr(*entry, '=') || !std::string_view(*entry).starts_with("SDL_"))
            environment.emplace_back(*entry);
    // Pointers into the strings are taken only now that the list is complete, as a growing vector
    // would move them. Both lists have to end with a null pointer.
    std::vector<char*> env;
    env.reserve(environment.size() + 1);
    for (std::string& entry : environment) env.push_back(entry.data());
    env.push_back(nullptr);
    std::vector<std::string> arguments = a_ltArguments;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Started before the spawn, so that creating the process counts as part of the start.
    const SteadyClock::time_point start = SteadyClock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its copy of the write end; otherwise read would never report the
    // end if the child left without printing.
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    std::string output;
    char buffer[256];
    std::optional<double> seconds;
    for (ssize_t got; !seconds && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        // The output is gathered because the words may arrive split over two reads, such as "first
        // fr" and "ame".
        output.append(buffer, std::size_t(got));
        if (output.find("first frame") != std::string::npos) seconds = Since(start);
    }
    // Closed before the wait, so that a child that goes on writing cannot block on a full pipe.
    // The wait then lasts until the child ends, so the program has to leave by itself after its
    // first frame.
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!seconds) throw std::runtime_error(arguments[0] + " drew no first frame");
    return *seconds;
}

void WarmStart(benchmark::State& a_state) {
    const std::filesystem::path programs = Platform::InstallFolder() / "bin";
    std::string pattern = (std::filesystem::temp_directory_path() / "seoga-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    const std::vector<std::string> app = {(programs / "seoga").string(), "--data", pattern};
    const std::vector<std::string> bare = {(programs / "seoga-bare-start").string()};
    FirstFrame(app);  // The first start, which makes the data folder.
    // Run once without a sample, so that the bare program's files are also in the system's cache.
    FirstFrame(bare);
    for (auto _ : a_state) {
        const double seconds = FirstFrame(app);
        Record(a_state, "warm_start", seconds);
        // The two programs take turns, so a change in the machine's load meets both. Only the
        // app's time is the iteration's; the bare one goes straight to the samples.
        g_samples["bare_start"].push_back(FirstFrame(bare));
    }
    std::filesystem::remove_all(pattern);
}

// Each benchmark has a fixed number of iterations, which keeps the library from making trial runs
// whose samples would land in g_samples too. StoryLines comes after the parsing and the reader, as
// it measures memory from a fresh peak.
void Register() {
    benchmark::RegisterBenchmark("bare_draw", BareDrawFrames)->Iterations(Count(600, 20))->UseManualTime();
    // The lengths become part of the sample names, parse_1000 and parse_10000, which PrintFigures
    // looks up by these exact words.
    for (const int lines : {1000, 10000})
        benchmark::RegisterBenchmark(fmt::format("parse/{}", lines).c_str(), LoadScene, lines)
            ->Iterations(Count(lines == 1000 ? 200 : 20, 2))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bare_tap", BareTaps)->Iterations(Count(200, 5))->UseManualTime();
    benchmark::RegisterBenchmark("story_tap", StoryTaps)->Iterations(Count(200, 5))->UseManualTime();
    benchmark::RegisterBenchmark("reader_tap", ReaderTaps)->Iterations(Count(200, 5))->UseManualTime();
    benchmark::RegisterBenchmark("reader_line", ReaderLines)->Iterations(Count(200, 5))->UseManualTime();
    benchmark::RegisterBenchmark("story_line", StoryLines)->Iterations(Count(5000, 20))->UseManualTime();
    benchmark::RegisterBenchmark("warm_start", WarmStart)
        ->Iterations(Count(9, 1))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

double Ratio(double a_dTop, double a_dBottom) {
    // A benchmark left out by a filter has a median of 0; the ratio is then 0 and not infinite.
    return a_dBottom > 0 ? a_dTop / a_dBottom : 0;
}

void PrintFigures() {
    const double bare = Median(g_samples["bare_draw"]);
    // Stays valid while later lookups add entries, since a std::map does not move its elements.
    const auto& story = g_samples["story_line"];
    // Most times are given as multiples of the bare program's, which takes out much of the
    // machine's speed. parse_growth compares ten times the lines with the plain sheet: 2 ms
    // against 20 ms gives 10, a cost that grows in step with the length. memory_growth stays near
    // 1 when 4,500 more lines leave nothing behind.
    const std::vector<std::pair<std::string, double>> figures = {
        {"story_line", Ratio(Median(story), bare)},
        {"story_line_p99", Ratio(Percentile(story, 0.99), bare)},
        {"reader_line", Ratio(Median(g_samples["reader_line"]), bare)},
        {"story_tap", Ratio(Median(g_samples["story_tap"]), Median(g_samples["bare_tap"]))},
        {"reader_tap", Ratio(Median(g_samples["reader_tap"]), Median(g_samples["bare_tap"]))},
        {"idle_frame", Ratio(Median(g_samples["idle_frame"]), bare)},
        {"warm_start", Ratio(Median(g_samples["warm_start"]), Median(g_samples["bare_start"]))},
        {"parse_growth", Ratio(Median(g_samples["parse_10000"]), Median(g_samples["parse_1000"]))},
        {"memory_mib", g_figures["memory_mib"]},
        {"memory_growth", Ratio(g_figures["resident_late"], g_figures["resident_early"])},
    };
    std::printf("\n# medians in ms: bare draw %.3f, story line %.3f (p99 %.3f), reader line %.3f, idle frame %.4f\n",
                bare * 1e3, Median(story) * 1e3, Percentile(story, 0.99) * 1e3, Median(g_samples["reader_line"]) * 1e3,
                Median(g_samples["idle_frame"]) * 1e3);
    std::printf(
        "# in real time, from the release to the shown frame: bare loop %.3f, story %.3f (p99 %.3f), reader "
        "%.3f (p99 %.3f)\n",
        Median(g_samples["bare_tap"]) * 1e3, Median(g_samples["story_tap"]) * 1e3,
        Percentile(g_samples["story_tap"], 0.99) * 1e3, Median(g_samples["reader_tap"]) * 1e3,
        Percentile(g_samples["reader_tap"], 0.99) * 1e3);
    std::printf("# bare start %.1f, warm start %.1f, scene of 1,000 lines %.2f, of 10,000 %.2f\n",
                Median(g_samples["bare_start"]) * 1e3, Median(g_samples["warm_start"]) * 1e3,
                Median(g_samples["parse_1000"]) * 1e3, Median(g_samples["parse_10000"]) * 1e3);
    std::printf("# timed taps that drew no frame: story %g, reader %g\n", g_figures["undrawn_story_taps"],
                g_figures["undrawn_reader_taps"]);
    std::printf("# resident MiB after the early lines %.1f, after the late %.1f\n", g_figures["resident_early"],
                g_figures["resident_late"]);
    // Comes last and without a #, unlike the notes above, so that a reader of the output can tell
    // the figures apart.
    for (const auto& [name, figure] : figures) std::printf("%s %.3f\n", name.c_str(), figure);
    std::fflush(stdout);
}

}  // namespace
}  // namespace seoga::bench

int main(int argc, char** argv) {
    using namespace seoga::bench;
    std::vector<char*> arguments;
    // Starts at 0 because the library expects the program's name first. --short is taken out here,
    // or it would be reported as unrecognized below.
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--short")
            g_bShort = true;
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    // Removes the options it knows and lowers the count, so that whatever is left is an error.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    try {
        Register();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "seoga-bench: %s\n", failure.what());
        return 1;
    }
    benchmark::Shutdown();
    // Only after all runs, as the parsing benchmarks share the folder.
    if (!g_sheetFolder.empty()) std::filesystem::remove_all(g_sheetFolder);
    PrintFigures();
    return 0;
}
