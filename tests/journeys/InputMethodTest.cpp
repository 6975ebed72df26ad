// Korean typed at a real keyboard: the app in a window of the display, with the system's Hangul input method between
// xdotool's keys and the app, as a person has it. The other tests type through the driver, past the input method.

#include <bit>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "data/PrefKeys.h"
#include "data/user/SaveDataItem.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Longer than any step here takes on a busy machine; the steps wait on what the screen or the store shows.
constexpr auto kPatience = 120s;
constexpr Vec2 kDesignScreen{450, 800};

/// What the command printed, or nothing when it could not run.
std::string Output(const std::string& a_strCommand) {
    std::string printed;
    if (FILE* pipe = popen(a_strCommand.c_str(), "r")) {
        for (char buffer[4096]; const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe);)
            printed.append(buffer, read);
        pclose(pipe);
    }
    return printed;
}

bool Succeeds(const std::string& a_strCommand) {
    return std::system((a_strCommand + " >/dev/null 2>&1").c_str()) == 0;
}

/// Waits until the condition holds, and says whether it did in time.
bool Eventually(const std::function<bool()>& a_condition, std::chrono::milliseconds a_patience = kPatience) {
    for (const auto end = Clock::now() + a_patience; Clock::now() < end; std::this_thread::sleep_for(100ms))
        if (a_condition()) return true;
    return a_condition();
}

/// A program in a process group of its own, its output in a file. The group is ended when this is dropped.
class Child : public ChildProcess {
public:
    Child(const std::vector<std::string>& a_ltArguments, const fs::path& a_output)
        : ChildProcess(a_ltArguments, {.output = a_output, .bOwnGroup = true}) {}

    /// Asks it to quit as the desktop does, and waits for that; true when it quit of itself.
    bool Quit() {
        Signal(SIGTERM);
        return WaitFor(20s);
    }
};

/// The window's pixels as they are now, through the display; empty when it cannot be read.
Picture CaptureWindow(long a_lWindow) {
    const std::string dump = Output("xwd -silent -id " + std::to_string(a_lWindow));
    const auto word = [&](std::size_t a_nIndex) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(dump.data()) + 4 * a_nIndex;
        return std::uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    };
    if (dump.size() < 100 || word(11) != 32) return {};
    const int width = int(word(4)), height = int(word(5)), rowBytes = int(word(12));
    const bool leastFirst = word(7) == 0;
    const std::size_t start = word(0) + std::size_t(word(19)) * 12;
    if (dump.size() < start + std::size_t(rowBytes) * height) return {};
    const std::uint32_t masks[3] = {word(14), word(15), word(16)};

    Picture picture = Picture::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto* pixel = reinterpret_cast<const unsigned char*>(dump.data()) + start + y * rowBytes + 4 * x;
            const std::uint32_t value = leastFirst
                                            ? pixel[0] | pixel[1] << 8 | pixel[2] << 16 | std::uint32_t(pixel[3]) << 24
                                            : std::uint32_t(pixel[0]) << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
            std::uint8_t* target = picture.At(x, y);
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = std::uint8_t((value & masks[channel]) >> std::countr_zero(masks[channel]));
            target[3] = 255;
        }
    }
    return picture;
}

/// How far two pictures lie apart in the area, as the mean difference of a channel out of 255.
double Difference(const Picture& a_one, const Picture& a_other, const Rect& a_area) {
    if (a_one.nWidth != a_other.nWidth || a_one.nHeight != a_other.nHeight) return 255;
    double sum = 0;
    int count = 0;
    for (int y = int(a_area.y); y < int(a_area.y + a_area.height); ++y)
        for (int x = int(a_area.x); x < int(a_area.x + a_area.width); ++x, ++count)
            for (int channel = 0; channel < 3; ++channel)
                sum += std::abs(a_one.At(x, y)[channel] - a_other.At(x, y)[channel]);
    return count ? sum / count / 3 : 255;
}

/// The pixels of the area dark enough to be text.
int Ink(const Picture& a_picture, const Rect& a_area) {
    int count = 0;
    for (int y = int(a_area.y); y < int(a_area.y + a_area.height); ++y)
        for (int x = int(a_area.x); x < int(a_area.x + a_area.width); ++x) {
            const std::uint8_t* pixel = a_picture.At(x, y);
            count += pixel[0] + pixel[1] + pixel[2] < 3 * 150;
        }
    return count;
}

/// A screen the way to the name fields passes, told by an area that nothing moves on, and where it is tapped to go on.
struct Look {
    const char* strName;
    Rect area;
    Vec2 vtTap;
};

const Look kLogin{"login", {60, 580, 330, 125}, {225, 676}};
const Look kGuestAlert{"guest-alert", {40, 300, 370, 200}, {308, 455}};
const Look kPromotion{"promotion", {40, 690, 370, 55}, {350, 718}};
const Look kDownloaded{"downloaded", {40, 300, 370, 200}, {225, 455}};
/// The main screen with nothing over it; what it is tapped at depends on the way.
const Look kMain{"main", {0, 0, 450, 70}, {}};
const Look kOptions{"options", {40, 130, 370, 270}, {}};
const Look kNamePopup{"name-popup", {30, 280, 390, 80}, {}};

constexpr Rect kOptionsField{186, 419, 206, 34};
constexpr Vec2 kOptionsFieldTap{289, 436};
constexpr Vec2 kBesideOptionsField{120, 470};
constexpr Vec2 kOptionsClose{388, 160};
constexpr Vec2 kContinue{96, 214};
constexpr Rect kNameField{70, 380, 310, 40};
constexpr Vec2 kNameFieldTap{225, 400};
constexpr Vec2 kNameOK{225, 478};
constexpr Vec2 kNextLine{225, 650};
/// Dark pixels of one syllable in the fields' type, about 60 with its underline; the underline alone has about 15.
constexpr int kSyllableInk = 40;

/// What the driver shows of each look, without a display, which the window shows the same.
const char* const kLooksScript = R"(until UILogin
wait 1
shot login.png
tap OnBtnLoginGuest
until UIPopupAlert
wait 1
shot guest-alert.png
tap 확인
until UIMain
until UIFADManager
wait 1
shot promotion.png
tap OnBtnClose
until 이야기를 모두 내려받았어요
wait 1
shot downloaded.png
tap OnBtnOK
wait 1
shot main.png
tap OnOptionBtn
wait 1
shot options.png
tap OnPopupClosed
wait 1
tap OnContinueBtn
until 이름을 알려 주세요
wait 2
shot name-popup.png
)";

class InputMethodOnADisplay : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") || !std::getenv("SEOGA_DISPLAY_TESTS"))
            GTEST_SKIP() << "needs SEOGA_DISPLAY_TESTS and a display, such as one of xvfb-run";
        for (const char* program : {"dbus-daemon", "ibus-daemon", "ibus", "xdotool", "xwd", "sqlite3"})
            ASSERT_TRUE(Succeeds(std::string("command -v ") + program)) << program << " is not installed";
        ASSERT_TRUE(fs::exists("/usr/libexec/ibus-engine-hangul")) << "ibus-hangul is not installed";

        MakeLooks();
        StartInputMethod();
        m_pApp.emplace(std::vector<std::string>{SEOGA_APP_PROGRAM, "--data", m_data.string()}, m_folder / "app.txt");
        const std::string found = Output("timeout 60 xdotool search --sync --onlyvisible --pid " +
                                         std::to_string(m_pApp->Pid()) + " | head -1");
        m_lWindow = std::atol(found.c_str());
        ASSERT_GT(m_lWindow, 0) << "no window";
        Xdotool(fmt::format("windowsize {} {} {}", m_lWindow, int(kDesignScreen.x), int(kDesignScreen.y)));
        ASSERT_TRUE(Eventually([&] { return CaptureWindow(m_lWindow).nWidth == int(kDesignScreen.x); }, 10s));
    }

    /// The driver's pictures of the looks, in the window's size.
    void MakeLooks() {
        const fs::path script = m_folder / "looks.txt";
        std::ofstream(script) << kLooksScript;
        ASSERT_TRUE(Succeeds(fmt::format("cd '{}' && '{}' --data '{}' '{}'", m_folder.Path().string(),
                                         SEOGA_DRIVE_PROGRAM, (m_folder / "looks-data").string(), script.string())))
            << "the driver did not reach every look";
    }

    /// A session bus, and the input method with its Hangul engine on a bus of its own, for this test alone.
    void StartInputMethod() {
        for (const char* folder : {"home", "config", "cache", "runtime"}) fs::create_directories(m_folder / folder);
        fs::permissions(m_folder / "runtime", fs::perms::owner_all);
        setenv("HOME", (m_folder / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (m_folder / "cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_folder / "runtime").c_str(), 1);
        // The engine's settings at their defaults, in memory: Latin first, Shift+Space to Hangul.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        for (const char* variable : {"XMODIFIERS", "GTK_IM_MODULE", "QT_IM_MODULE", "SDL_IM_MODULE"})
            unsetenv(variable);

        const std::string session = "unix:path=" + (m_folder / "session").string();
        setenv("DBUS_SESSION_BUS_ADDRESS", session.c_str(), 1);
        m_pSessionBus.emplace(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + session},
            m_folder / "session.txt");
        ASSERT_TRUE(Eventually([&] { return fs::exists(m_folder / "session"); }, 20s)) << "no session bus";

        // Its clients, SDL among them, find the address in a file under XDG_CONFIG_HOME. SDL 2.26 would take the
        // variable IBUS_ADDRESS for the name of that file.
        unsetenv("IBUS_ADDRESS");
        const std::string address = "unix:path=" + (m_folder / "ibus").string();
        m_pInputMethod.emplace(std::vector<std::string>{"ibus-daemon", "--panel=disable", "--emoji-extension=disable",
                                                        "--address=" + address},
                               m_folder / "ibus.txt");
        ASSERT_TRUE(
            Eventually([] { return Succeeds("ibus engine hangul") && Output("ibus engine") == "hangul\n"; }, 60s))
            << "the Hangul engine did not start";
    }

    void Xdotool(const std::string& a_strArguments) const { Succeeds("timeout 20 xdotool " + a_strArguments); }

    /// Where a design position lies in the window, whose viewport is the largest 9:16 part of it.
    Vec2 InWindow(Vec2 a_vtDesign) const {
        const Picture window = CaptureWindow(m_lWindow);
        const Vec2 size(window.nWidth, window.nHeight);
        const float scale = std::min(size.x / kDesignScreen.x, size.y / kDesignScreen.y);
        return (size - kDesignScreen * scale) / 2.0f + a_vtDesign * scale;
    }

    void Tap(Vec2 a_vtDesign) const {
        const Vec2 spot = InWindow(a_vtDesign);
        Xdotool(fmt::format("mousemove --window {} {} {} click 1", m_lWindow, int(spot.x), int(spot.y)));
    }

    /// Keys by their X names, one after the other as a quick typist presses them.
    void Keys(const std::string& a_strKeys) const {
        Xdotool(fmt::format("key --window {} --delay 120 {}", m_lWindow, a_strKeys));
        std::this_thread::sleep_for(300ms);
    }

    Picture Reference(const Look& a_look) const {
        std::ifstream file(m_folder / (std::string(a_look.strName) + ".png"), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        return Picture::Decode(AsBytes(bytes)).value_or(Picture{});
    }

    bool Shows(const Picture& a_screen, const Look& a_look) const {
        return Difference(a_screen, Reference(a_look), a_look.area) < 3;
    }

    /// Taps through login and the popups that come by themselves to the main screen, and there at the spot, until
    /// the target shows.
    void Reach(const Look& a_target, Vec2 a_vtFromMain) {
        const Look ways[] = {kLogin, kGuestAlert, kPromotion, kDownloaded, {kMain.strName, kMain.area, a_vtFromMain}};
        const bool reached = Eventually([&] {
            const Picture screen = CaptureWindow(m_lWindow);
            if (Shows(screen, a_target)) return true;
            for (const Look& look : ways) {
                if (!Shows(screen, look)) continue;
                Tap(look.vtTap);
                // A popup that is still opening or closing takes no tap; one that has gone shows no more.
                Eventually([&] { return !Shows(CaptureWindow(m_lWindow), look); }, 3s);
                break;
            }
            return false;
        });
        ASSERT_TRUE(reached) << "did not reach " << a_target.strName;
    }

    /// Taps the field until its caret shows, which blinks twice a second.
    void Focus(Vec2 a_vtTap, const Rect& a_field) {
        const Picture before = CaptureWindow(m_lWindow);
        ASSERT_TRUE(Eventually(
            [&] {
                Tap(a_vtTap);
                return Eventually([&] { return Difference(CaptureWindow(m_lWindow), before, a_field) > 0.5; }, 1500ms);
            },
            30s))
            << "the field took no focus";
    }

    /// The player's name in the stored save slot, read beside the running app.
    std::string StoredName() const {
        const std::string slot =
            Output(fmt::format("sqlite3 -readonly '{}' \"SELECT value FROM preference WHERE key = '{}'\" 2>/dev/null",
                               (m_data / "preferences.db").string(), PrefKey::kSaveSlot));
        SaveDataItem save;
        save.FromDataString(slot);
        return save.strPlayerName;
    }

    void ExpectStoredName(const std::string& a_strName) const {
        EXPECT_TRUE(Eventually([&] { return StoredName() == a_strName; }, 20s))
            << "stored " << StoredName() << ", not " << a_strName;
    }

    /// Writes the window to $SEOGA_SHOTS/<name>.png, when that variable is set.
    void Shot(const std::string& a_strName) const {
        const char* folder = std::getenv("SEOGA_SHOTS");
        if (!folder) return;
        const Bytes png = CaptureWindow(m_lWindow).EncodePng();
        std::ofstream(fs::path(folder) / (a_strName + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    /// The ink in the field with the caret out of the way: the least over more than one blink.
    int SteadyInk(const Rect& a_field) const {
        int least = INT_MAX;
        for (const auto end = Clock::now() + 1200ms; Clock::now() < end; std::this_thread::sleep_for(50ms))
            least = std::min(least, Ink(CaptureWindow(m_lWindow), a_field));
        return least;
    }

    /// A syllable being composed shows in the field, underlined, before the input method commits it.
    void ExpectComposingDrawn(const Rect& a_field, const std::string& a_strShot) {
        ASSERT_LT(SteadyInk(a_field), kSyllableInk / 4) << "the field is not empty";
        Keys("g k");
        EXPECT_GE(SteadyInk(a_field), kSyllableInk) << "nothing drawn of 하 while it is composed";
        Shot(a_strShot);
    }

    TempFolder m_folder;
    fs::path m_data = m_folder / "data";
    std::optional<Child> m_pSessionBus;
    std::optional<Child> m_pInputMethod;
    std::optional<Child> m_pApp;
    long m_lWindow = 0;
};

TEST_F(InputMethodOnADisplay, HangulIsComposedDeletedAndCommittedOnceInTheNameFields) {
    // The options popup: 한 written and 글 composed, the field left and typed in again, three Backspaces: the
    // third deletes the written 글.
    Reach(kOptions, {408, 35});
    Focus(kOptionsFieldTap, kOptionsField);
    Keys("shift+space");
    ExpectComposingDrawn(kOptionsField, "ime-options-composing");
    Keys("s r m f");
    Shot("ime-options-leaving");
    Tap(kBesideOptionsField);
    ExpectStoredName("한글");
    Focus(kOptionsFieldTap, kOptionsField);
    Keys("s k BackSpace BackSpace BackSpace s k");
    Tap(kBesideOptionsField);
    ExpectStoredName("한나");
    Shot("ime-options-result");

    // Digits that the input method hands back, right after the syllable that they commit; then Shift+Space only
    // switches to Latin letters, and back.
    Focus(kOptionsFieldTap, kOptionsField);
    Keys("BackSpace BackSpace g k s s k 9 9");
    Shot("ime-options-digits");
    Tap(kBesideOptionsField);
    ExpectStoredName("한나99");
    Focus(kOptionsFieldTap, kOptionsField);
    Keys("shift+space a 1 shift+space");
    Tap(kBesideOptionsField);
    ExpectStoredName("한나99a1");

    // The story's name popup, confirmed while 글 is composed. Backspace first clears what the field holds.
    Tap(kOptionsClose);
    Reach(kNamePopup, kContinue);
    Focus(kNameFieldTap, kNameField);
    Keys("BackSpace BackSpace BackSpace BackSpace");
    ExpectComposingDrawn(kNameField, "ime-name-composing");
    Keys("s r m f");
    Shot("ime-name-confirming");
    Tap(kNameOK);
    EXPECT_TRUE(Eventually(
        [&] {
            Tap(kNextLine);
            return StoredName() == "한글";
        },
        30s))
        << "stored " << StoredName() << ", not 한글";
    Shot("ime-name-result");

    ASSERT_TRUE(m_pApp->Quit());
    const Platform platform(PlatformOptions::Headless(m_data));
    SaveDataItem save;
    save.FromDataString(Preferences::GetString(PrefKey::kSaveSlot));
    EXPECT_EQ(save.strPlayerName, "한글");
}

}  // namespace
}  // namespace seoga
