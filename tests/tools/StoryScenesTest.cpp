/*
 * Loads the sheets, the catalogue groups and the opened bundles once for the whole suite and keeps
 * them in static members that the tests read. A sheet becomes a Scene of Lines, and Line turns raw
 * cells into numbers, commands and branch fields. Loading skips what it cannot find, so the first
 * test has to establish that the scenes are there. The ending test goes further than lookups: Walk
 * follows every branch of a scene and collects the possible point sums, which are then added up
 * scene by scene along a route.
 */
#include <array>
#include <charconv>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleManifest.h"
#include "pack/Catalogue.h"

// The scene sheets of the sample story, read as the writer wrote them and held against the catalogue and the bundles:
// every command is one the story screen knows, every jump lands, every picture and sound exists, and each route can
// reach each of its endings.

namespace seoga {
namespace {

const std::filesystem::path kSample = SEOGA_SAMPLE_FOLDER;
const std::filesystem::path kContent = SEOGA_CONTENT_FOLDER;
constexpr int kEnd = 99999;

// Spreadsheet letters as indexes from 0. A is the scene number, B the line number, C marks a
// choice, D is the background, K the music, L the sound effect, M the goto, N the command, O the
// voice and P the picture. F is an actor with its face in E, and H lists actors with their faces
// in G. Q, U and Y each start a run of four: answers, their targets and their points. Y + 3 is 27,
// hence the 28 cells of a Line.
enum Column { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, U = 20, Y = 24 };

// Accepts a string only if the whole of it is a number. "12" gives 12, while an empty string,
// "12a", " 12", "+12" and a number too large for int give nothing.
std::optional<int> ToInt(std::string_view a_str) {
    int value = 0;
    const auto [end, error] = std::from_chars(a_str.data(), a_str.data() + a_str.size(), value);
    if (error != std::errc() || end != a_str.data() + a_str.size()) return std::nullopt;
    return value;
}

// The result has at least one part: "" gives one empty string and "1,,2" gives three parts.
// Callers therefore have to expect empty parts.
std::vector<std::string> Split(const std::string& a_str, char a_separator) {
    std::vector<std::string> parts{""};
    for (const char c : a_str)
        if (c == a_separator)
            parts.emplace_back();
        else
            parts.back() += c;
    return parts;
}

struct Line {
    std::string strWhere;
    std::array<std::string, 28> cells;

    const std::string& Cell(int a_column) const { return cells[a_column]; }
    // A blank cell and one that is not a number both give the default. It is -1 because 0 is a
    // real value in the columns counted from 0.
    int Num(int a_column, int a_default = -1) const { return ToInt(cells[a_column]).value_or(a_default); }
    const std::string& Command() const { return cells[N]; }
    bool IsChoice() const { return Num(C, 0) != 0; }
    // The word for a rival in the first answer marks a contest. Such a line is a choice as well,
    // so code that treats the two differently has to ask for the rival first.
    bool IsRival() const { return IsChoice() && Cell(Q).find("라이벌") != std::string::npos; }
    /// The numbers after the command's word, for the branch commands.
    std::vector<int> Fields() const {
        // The word itself is no number and becomes -1, which keeps the real fields at 1 and up:
        // "엔딩`30`12`40" gives {-1, 30, 12, 40}. An empty field gives -1 too.
        std::vector<int> fields;
        for (const std::string& field : Split(Command(), '`')) fields.push_back(ToInt(field).value_or(-1));
        return fields;
    }
};

// The prologue is number 1, the scenes of a route count from 2, and a side story has -1, which
// turns off the checks on the scene number.
struct Scene {
    std::string strName;
    int nNumber = 0;
    std::vector<Line> ltRows;

    // Searches by the number written in column B, not by position, and returns the first match.
    // The pointer is into ltRows and holds as long as the rows are not changed.
    const Line* Find(int a_nLine) const {
        for (const Line& line : ltRows)
            if (line.Num(B) == a_nLine) return &line;
        return nullptr;
    }
    /// A line's goto or an answer's: a line of the scene, or the end.
    bool Lands(int a_nTarget) const { return a_nTarget == kEnd || (a_nTarget != 9999 && Find(a_nTarget)); }
};

bool Contains(const std::string& a_str, std::string_view a_part) {
    return a_str.find(a_part) != std::string::npos;
}

// Cells that must match as a whole. The last test also expects each of them in the prologue or the
// first route, so a new entry needs a use there.
const std::set<std::string> kExact = {"/~메인화면~/",
                                      "비내리는 효과",
                                      "애들 한명씩 확대",
                                      "여기까지 비내리기",
                                      "높은 건물 윗 부분에 렌즈 플레어 효과",
                                      "확대",
                                      "집중선",
                                      "/~캐릭터 선택~/",
                                      "일러 다시보여주기",
                                      "문자 끝",
                                      "/~타이틀 제목~/",
                                      "화면 흔들거리는 효과",
                                      "bgm 없애주세요.",
                                      "/~여주 이름 정하기~/"};

// The commands that are found inside a cell, each as the whole cell with its fields.
const std::vector<std::pair<std::string, std::regex>> kContained = {
    {"인터넷 기사글", std::regex("^인터넷 기사글/.+$")},
    {"배경에 타이핑", std::regex("^배경에 타이핑(/[0-9]+(/[0-9]+,[0-9]+,[0-9]+)?)?$")},
    {"알람시계", std::regex("^알람시계$")},
    {"실루엣", std::regex("^실루엣=[12]$")},
    {"연출", std::regex("^연출([1-9]|1[01])( 1| 렌즈 플레어 효과)?$")},
    {"프롤로그", std::regex("^프롤로그`[1-5]$")},
    {"호감도 상승 팝업", std::regex("^호감도 상승 팝업$")},
    {"커플룩", std::regex("^커플룩`[0-9]*`[0-9]+`[0-9]+$")},
    {"테스트", std::regex("^테스트`[0-9]+`[0-9]+`[0-9]+`[0-9]+$")},
    {"엔딩", std::regex("^엔딩`[0-9]+`[0-9]+`[0-9]+$")},
    {"통화", std::regex("^(꽃|격앙|화남)$")},
};
// On a contest line the command cell holds the rival's name instead of a command, so it is checked
// against this list alone.
const std::regex kRival("^(서다온 무대|서다온|문하린|라벤|윤채아)$");

class StoryScenes : public testing::Test {
protected:
    // Runs once before the first test. The groups must be stored first, because Group reads them
    // to find out which sheets to load. A bundle that does not open is left out here and shows up
    // later as names that are not found.
    static void SetUpTestSuite() {
        const pack::Catalogue catalogue{kSample / "catalogue"};
        s_groups = catalogue.Groups();

        const BundleManifest manifest = BundleManifest::Load(kContent / "ab_and/Android").value();
        for (const auto& entry : manifest.ltBundles)
            if (BundlePtr bundle = Bundle::Open(kContent / "bundles/900" / entry.strName))
                s_bundles.push_back(std::move(bundle));

        Load("p-1", 1);
        for (const auto& hero : Group("heroinfo"))
            for (int scene = 2; scene <= hero.Int("LastScene"); ++scene)
                Load(RouteScene(hero.Int("Hero"), scene), scene);
        for (const auto& story : Group("substory")) Load("s-" + story.Text("ResNo"), -1);
    }
    static void TearDownTestSuite() {
        // The bundles are let go here and not at the end of the program, when the order in which
        // statics of different files are destroyed is not fixed.
        s_scenes.clear();
        s_bundles.clear();
    }

    static const std::vector<pack::Record>& Group(const char* a_szName) { return s_groups.at(a_szName); }
    // Hero 1 is route a: hero 1 with scene 2 gives "a-2", hero 3 with scene 14 gives "c-14".
    static std::string RouteScene(int a_nHero, int a_nScene) {
        return std::string(1, static_cast<char>('a' + a_nHero - 1)) + "-" + std::to_string(a_nScene);
    }
    // Null for a scene that was not loaded. A pointer from here stays good while others are added,
    // since std::map does not move its elements.
    static const Scene* Get(const std::string& a_strName) {
        const auto found = s_scenes.find(a_strName);
        return found == s_scenes.end() ? nullptr : &found->second;
    }
    static bool InBundles(const std::string& a_strName) {
        return std::ranges::any_of(s_bundles,
                                   [&](const BundlePtr& a_pBundle) { return a_pBundle->Contains(a_strName); });
    }

    /// The love points that one pass through a scene can add, for every way through it.
    static std::set<int> Points(const Scene& a_scene) {
        // Starts at the line numbered 1. It returns a set because different ways with the same sum
        // count as one.
        std::set<int> sums;
        Walk(a_scene, a_scene.Find(1), 0, {}, 0, sums);
        return sums;
    }

private:
    static void Load(const std::string& a_strName, int a_nNumber) {
        const auto file = kSample / "bundles/story-scenes" / (a_strName + ".csv");
        // A missing sheet is passed over without a failure, so tests that loop over s_scenes do
        // not see it. The first test looks for each expected name instead.
        if (!std::filesystem::exists(file)) return;
        Scene scene{a_strName, a_nNumber, {}};
        for (const pack::CsvRow& row : pack::ReadCsv(file)) {
            // Cells start out empty, so a short row reads as blanks, and cells past the 28th are
            // dropped.
            Line line{row.place.Text(), {}};
            for (std::size_t i = 0; i < row.ltCells.size() && i < line.cells.size(); ++i)
                line.cells[i] = row.ltCells[i];
            scene.ltRows.push_back(std::move(line));
        }
        s_scenes.emplace(a_strName, std::move(scene));
    }

    // Follows one path to its end and calls itself for each way a line can go on. The sum and the
    // set of end lines are passed by value, so branches do not disturb each other; a_sums is
    // shared and takes one total wherever a path stops. The order of the cases matters: a choice
    // or a branch command is followed before end lines and gotos are looked at.
    static void Walk(const Scene& a_scene, const Line* a_pLine, int a_nSum, std::set<int> a_ends, int a_nDepth,
                     std::set<int>& a_sums) {
        // Takes a jump: adds the points and hands the end lines gathered so far, plus new ones, to
        // the rest of the path. A target that no row has, such as kEnd, becomes null and ends the
        // path on the next step.
        const auto go = [&](int a_nTarget, int a_nAdd, std::set<int> a_newEnds = {}) {
            a_newEnds.insert(a_ends.begin(), a_ends.end());
            Walk(a_scene, a_scene.Find(a_nTarget), a_nSum + a_nAdd, std::move(a_newEnds), a_nDepth + 1, a_sums);
        };
        // Plain steps to the next row count towards the depth as well as jumps. The limit stops a
        // sheet whose jumps form a loop, and the sum reached by then is still recorded.
        if (!a_pLine || a_nDepth > 400) {
            a_sums.insert(a_nSum);
            return;
        }
        const Line& line = *a_pLine;
        const std::string& command = line.Command();
        const std::vector<int> fields = line.Fields();
        if (line.IsRival()) {
            const int lost = line.Num(U, 0), won = line.Num(U + 1, 0);
            // Each outcome must stop before it runs into the other's lines. With lost at 40 and
            // won at 60, the losing path ends at 59. The winning path gets 39, which matters only
            // if the blocks stand the other way round.
            go(lost, 0, {won - 1});
            go(won, 0, {lost - 1});
        } else if (line.IsChoice()) {
            // Empty answers are not offered and so open no path. An answer without points adds 0.
            for (int i = 0; i < 4; ++i)
                if (!line.Cell(Q + i).empty()) go(line.Num(U + i, 0), line.Num(Y + i, 0));
        } else if (command.starts_with("테스트`")) {
            // Field 2 is the target that earns the points in field 4, field 3 the one that earns
            // none. Both are followed, since the walk wants each possible outcome.
            go(fields[2], fields[4]);
            go(fields[3], 0);
        } else if (command.starts_with("커플룩`") || command.starts_with("엔딩`")) {
            // Both targets are followed without points. What decides between them in play does not
            // matter to the sums.
            go(fields[2], 0);
            go(fields[3], 0);
        } else if (command == "호감도 상승 팝업") {
            // The popup ends the path. In scene 14 it brings 30 points on top, so a path that
            // arrives with 20 counts as 50.
            a_sums.insert(a_nSum + (a_scene.nNumber == 14 ? 30 : 0));
        } else if (command == "일러 다시보여주기" || a_ends.contains(line.Num(B))) {
            a_sums.insert(a_nSum);
        } else if (line.Num(M) > 0) {
            go(line.Num(M), 0);
        } else {
            // The row is found by its address, so that the step goes to the row below in the sheet
            // whatever number it carries. After the last row the path ends.
            const auto next = std::ranges::find_if(a_scene.ltRows, [&](const Line& a_row) { return &a_row == &line; });
            Walk(a_scene, next + 1 == a_scene.ltRows.end() ? nullptr : &*(next + 1), a_nSum, a_ends, a_nDepth + 1,
                 a_sums);
        }
    }

protected:
    static inline std::map<std::string, std::vector<pack::Record>> s_groups;
    static inline std::vector<BundlePtr> s_bundles;
    static inline std::map<std::string, Scene> s_scenes;
};

TEST_F(StoryScenes, EverySceneThatTheStoryPlaysIsThereNumberedWithoutGaps) {
    std::vector<std::string> names = {"p-1"};
    for (const auto& hero : Group("heroinfo"))
        for (int scene = 2; scene <= hero.Int("LastScene"); ++scene)
            names.push_back(RouteScene(hero.Int("Hero"), scene));
    for (const auto& story : Group("substory")) names.push_back("s-" + story.Text("ResNo"));

    // The names come from the catalogue and not from s_scenes, which holds just the sheets that
    // were found.
    for (const std::string& name : names) {
        const Scene* scene = Get(name);
        ASSERT_TRUE(scene) << name << " is missing";
        ASSERT_FALSE(scene->ltRows.empty()) << name;
        EXPECT_TRUE(InBundles(name)) << name << " was not packed";
        for (std::size_t i = 0; i < scene->ltRows.size(); ++i) {
            const Line& line = scene->ltRows[i];
            EXPECT_EQ(line.Num(B), static_cast<int>(i + 1)) << line.strWhere;
            if (scene->nNumber > 0) {
                EXPECT_EQ(line.Num(A), scene->nNumber) << line.strWhere;
            }
        }
        // A blank cell reads as -1. The first line has no line before it whose background or music
        // could go on, so it must name both.
        const Line& first = scene->ltRows.front();
        EXPECT_GE(first.Num(D), 0) << name << " starts without a background";
        EXPECT_GE(first.Num(K), 0) << name << " starts without music";
    }
}

TEST_F(StoryScenes, EveryCommandIsOneTheStoryScreenKnows) {
    for (const auto& [name, scene] : s_scenes)
        for (const Line& line : scene.ltRows) {
            const std::string& command = line.Command();
            if (line.IsRival()) {
                EXPECT_TRUE(std::regex_match(command, kRival)) << line.strWhere << ": a contest names its rival";
                continue;
            }
            if (command.empty() || kExact.contains(command)) continue;
            const bool known = std::ranges::any_of(
                kContained, [&](const auto& a_kind) { return std::regex_match(command, a_kind.second); });
            EXPECT_TRUE(known) << line.strWhere << ": " << command;
        }
}

TEST_F(StoryScenes, EveryJumpLandsOnALine) {
    for (const auto& [name, scene] : s_scenes)
        for (const Line& line : scene.ltRows) {
            // Blank reads as -1, so that and 0 both mean that the line has no goto.
            if (line.Num(M) > 0) {
                EXPECT_TRUE(scene.Lands(line.Num(M))) << line.strWhere;
            }
            const std::string& command = line.Command();
            if (command.starts_with("커플룩`") || command.starts_with("테스트`") || command.starts_with("엔딩`")) {
                // The three commands differ in their other fields but share the places of their
                // two targets, fields 2 and 3.
                const std::vector<int> fields = line.Fields();
                EXPECT_TRUE(scene.Lands(fields[2]) && scene.Lands(fields[3])) << line.strWhere;
            }
            int answers = 0;
            for (int i = 0; i < 4; ++i) {
                if (line.Cell(Q + i).empty()) continue;
                ++answers;
                EXPECT_TRUE(line.IsChoice()) << line.strWhere << ": answers on a talk line are never offered";
                EXPECT_TRUE(scene.Lands(line.Num(U + i, 0))) << line.strWhere << ": answer " << i + 1;
            }
            if (line.IsChoice()) {
                // A contest needs two answers because their targets stand for losing and winning;
                // an ordinary choice can do with one.
                EXPECT_GE(answers, line.IsRival() ? 2 : 1) << line.strWhere;
            }
        }
}

TEST_F(StoryScenes, EveryPictureAndSoundThatASheetNamesIsInTheBundles) {
    const auto face = [](int a_nActor, int a_nFace) {
        // Faces count from 0 in the sheet and from 1 in the bundles, and a blank one falls back to
        // 4. Actor 1 with face 2 is "b3", actor 0 with a blank face "a4_1", and actor 6 with a
        // blank face "g4", as the suffix belongs to face 4 of actors 0 to 5.
        const int number = a_nFace + 1 <= 0 ? 4 : a_nFace + 1;
        const std::string letter(1, static_cast<char>('a' + a_nActor));
        return letter + std::to_string(number) + (number == 4 && a_nActor <= 5 ? "_1" : "");
    };
    const auto actor = [&](const Line& a_line, int a_nActor, int a_nFace) {
        if (a_nActor < 0) return;
        // 1000 to 1008 are the extras, named extra1 to extra9. Below them, 0 to 6 are the actors a
        // to g, who need a body and a face; other numbers fail.
        if (a_nActor >= 1000 && a_nActor <= 1008) {
            EXPECT_TRUE(InBundles("extra" + std::to_string(a_nActor - 999))) << a_line.strWhere;
        } else if (a_nActor <= 6) {
            EXPECT_TRUE(InBundles(std::string(1, static_cast<char>('a' + a_nActor)) + "_body0")) << a_line.strWhere;
            EXPECT_TRUE(InBundles(face(a_nActor, a_nFace))) << a_line.strWhere << ": " << face(a_nActor, a_nFace);
        } else {
            ADD_FAILURE() << a_line.strWhere << ": no actor " << a_nActor;
        }
    };
    const auto named = [&](const Line& a_line, int a_column, const std::string& a_strPrefix) {
        // The sheet counts from 0 and the names from 1, so background 0 is "bg1". A blank cell
        // names nothing and is passed over.
        if (a_line.Num(a_column) >= 0) {
            EXPECT_TRUE(InBundles(a_strPrefix + std::to_string(a_line.Num(a_column) + 1))) << a_line.strWhere;
        }
    };

    for (const auto& [name, scene] : s_scenes)
        for (const Line& line : scene.ltRows) {
            named(line, D, "bg");
            named(line, K, "bgm");
            named(line, L, "effect");
            const int picture = line.Num(P);
            // Column P holds two kinds of picture: 1000 is "item1", while 0 is "illust1".
            if (picture >= 1000) {
                EXPECT_TRUE(InBundles("item" + std::to_string(picture - 999))) << line.strWhere;
            } else {
                named(line, P, "illust");
            }
            if (!line.Cell(O).empty()) {
                EXPECT_TRUE(InBundles("v" + line.Cell(O))) << line.strWhere;
            }

            actor(line, line.Num(F), line.Num(E));
            // Faces belong to actors by position, and an actor without one gets the fallback face.
            // A blank cell splits into one empty part, which reads as -1 and is skipped as no
            // actor.
            const std::vector<std::string> actors = Split(line.Cell(H), ','), faces = Split(line.Cell(G), ',');
            EXPECT_LE(actors.size(), 2u) << line.strWhere << ": two actors stand at most";
            for (std::size_t i = 0; i < actors.size(); ++i)
                actor(line, ToInt(actors[i]).value_or(-1), i < faces.size() ? ToInt(faces[i]).value_or(-1) : -1);
        }
}

TEST_F(StoryScenes, TheSheetsFitTheLinesThatTheCatalogueNames) {
    const auto scene = [&](const pack::Record& a_record) {
        return Get(RouteScene(a_record.Int("Hero"), a_record.Int("Scene")));
    };
    for (const auto& hint : Group("hintitems")) {
        const Scene* found = scene(hint);
        ASSERT_TRUE(found) << hint.place.Text();
        const Line* line = found->Find(hint.Int("Line"));
        EXPECT_TRUE(line && line->IsChoice() && !line->IsRival())
            << hint.place.Text() << ": a hint is sold on a choice";
    }
    for (const auto& answer : Group("illuansweritems")) {
        const Scene* found = scene(answer);
        ASSERT_TRUE(found) << answer.place.Text();
        // Answer counts from 0, so answer 2 is looked for in the third answer column. One choice
        // in the scene that fills it is enough.
        const auto choices = std::ranges::count_if(found->ltRows, [&](const Line& a_line) {
            return a_line.IsChoice() && !a_line.Cell(Q + answer.Int("Answer")).empty();
        });
        EXPECT_GT(choices, 0) << answer.place.Text() << ": the paid answer needs a choice";
    }
    for (const auto& call : Group("ingamecallitems")) {
        const Scene* found = scene(call);
        ASSERT_TRUE(found) << call.place.Text();
        EXPECT_TRUE(found->Find(call.Int("FirstLine")) && found->Find(call.Int("LastLine"))) << call.place.Text();
    }
    for (const auto& check : Group("checkendingitems")) {
        const Scene* found = scene(check);
        ASSERT_TRUE(found) << check.place.Text();
        // Heroes count from 1 and the group from 0, so heroinfo has to list them in the order of
        // their numbers.
        const pack::Record& hero = Group("heroinfo").at(check.Int("Hero") - 1);
        // Played, the endings are chosen by two ending commands; skipped, by the catalogue's lines. Both must agree.
        const Line* first = found->Find(check.Int("CheckLine"));
        ASSERT_TRUE(first && first->Command().starts_with("엔딩`")) << check.place.Text();
        // The fields are -1, the points asked for, the line of the happy ending and the line to go
        // to otherwise. That last one must hold the second command, which is compared as a whole
        // below.
        const std::vector<int> happy = first->Fields();
        EXPECT_EQ(happy[1], hero.Int("HappyPoints")) << first->strWhere;
        EXPECT_EQ(happy[2], check.Int("HappyLine")) << first->strWhere;
        const Line* second = found->Find(happy[3]);
        ASSERT_TRUE(second && second->Command().starts_with("엔딩`")) << first->strWhere;
        EXPECT_EQ(second->Fields(),
                  (std::vector<int>{-1, hero.Int("SadPoints"), check.Int("BadLine"), check.Int("NormalLine")}))
            << second->strWhere;
    }
}

TEST_F(StoryScenes, LovePointsCanReachEveryEndingOfEveryRoute) {
    for (const auto& hero : Group("heroinfo")) {
        // Every total the route can have when its last scene asks for the ending.
        std::set<int> totals = {0};
        // Starts at 2 because the prologue belongs to no route, and stops before the last scene,
        // which asks for the ending and adds nothing to the total it asks about.
        for (int number = 2; number < hero.Int("LastScene"); ++number) {
            const Scene* scene = Get(RouteScene(hero.Int("Hero"), number));
            ASSERT_TRUE(scene) << RouteScene(hero.Int("Hero"), number);
            std::set<int> next;
            // Each total so far is combined with each sum of this scene: {0, 5} and {0, 10} give
            // {0, 5, 10, 15}. Equal totals merge and are capped at 1000, so the set stays small
            // however many ways there are.
            for (const int total : totals)
                for (const int points : Points(*scene)) next.insert(std::min(total + points, 1000));
            totals = std::move(next);
        }
        // The three checks split the totals into bands without a gap. With sad at 20 and happy at
        // 50, some total must be 50 or more, one from 20 to 49 and one below 20.
        const int happy = hero.Int("HappyPoints"), sad = hero.Int("SadPoints");
        EXPECT_TRUE(std::ranges::any_of(totals, [&](int a_n) { return a_n >= happy; })) << hero.Text("Name");
        EXPECT_TRUE(std::ranges::any_of(totals, [&](int a_n) { return a_n >= sad && a_n < happy; }))
            << hero.Text("Name");
        EXPECT_TRUE(std::ranges::any_of(totals, [&](int a_n) { return a_n < sad; })) << hero.Text("Name");
    }
}

TEST_F(StoryScenes, ThePrologueAndTheFirstRouteShowEveryCommand) {
    std::vector<const Scene*> scenes = {Get("p-1")};
    for (int number = 2; number <= 20; ++number) scenes.push_back(Get(RouteScene(1, number)));
    std::set<std::string> used;
    for (const Scene* scene : scenes) {
        ASSERT_TRUE(scene);
        for (const Line& line : scene->ltRows) {
            const std::string& command = line.Command();
            if (line.IsRival()) used.insert("라이벌");
            if (kExact.contains(command)) used.insert(command);
            // Most kinds are noted by their own name. The two that stand for several commands are
            // noted by the first word of the cell, so "연출3 렌즈 플레어 효과" counts as "연출3".
            for (const auto& [kind, pattern] : kContained)
                if (std::regex_match(command, pattern))
                    used.insert(kind == "연출" || kind == "통화" ? Split(command, ' ')[0] : kind);
            // The lens flare can follow another command and is noted separately. The exact command
            // that ends in the same words is left out, or it would stand in for the flare.
            if (Contains(command, "렌즈 플레어 효과") && !kExact.contains(command)) used.insert("렌즈 플레어 효과");
        }
    }
    std::vector<std::string> expected(kExact.begin(), kExact.end());
    // A new kind in kContained has to be added here by hand, or its absence from these scenes goes
    // unnoticed. The numbered effects 1 to 11 follow in the loop below.
    for (const char* word : {"인터넷 기사글", "배경에 타이핑", "알람시계", "실루엣", "프롤로그", "호감도 상승 팝업",
                             "커플룩", "테스트", "엔딩", "꽃", "격앙", "화남", "렌즈 플레어 효과", "라이벌"})
        expected.emplace_back(word);
    for (int n = 1; n <= 11; ++n) expected.push_back("연출" + std::to_string(n));
    for (const std::string& command : expected) EXPECT_TRUE(used.contains(command)) << command;
}

}  // namespace
}  // namespace seoga
