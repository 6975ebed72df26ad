#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace seoga {

/// The commands that match a line's command column as a whole. Each is carried out on its own; any other text counts
/// as no exact command.
enum class ExactCommand {
    /// "/~메인화면~/": advances at once.
    MainScreen,
    /// "비내리는 효과"
    Rain,
    /// "애들 한명씩 확대": the profile card, which holds auto play.
    ProfileCard,
    /// "여기까지 비내리기": removes the effect shown.
    RainStops,
    /// "높은 건물 윗 부분에 렌즈 플레어 효과" and "확대": nothing more than being a command.
    Marker,
    /// "집중선"
    FocusLines,
    /// "/~캐릭터 선택~/": the hero selection, which holds auto play; a jump-skip target.
    SelectHero,
    /// "일러 다시보여주기": the goto becomes 9999.
    ReplayIllustration,
    /// "문자 끝"
    MessagesEnd,
    /// "/~타이틀 제목~/": the title animation, which locks the advance until its end.
    SceneTitle,
    /// "화면 흔들거리는 효과": three shakes.
    Earthquake,
    /// "bgm 없애주세요."
    StopMusic,
    /// "/~여주 이름 정하기~/": the name popup, which holds auto play; a jump-skip target.
    NamePlayer,
};

/// How a line shows its text.
enum class TextStep {
    /// In the dialog box, typed.
    Dialog,
    /// "인터넷 기사글": adds a news scrap and leaves the dialog box as it is.
    Scrap,
    /// "배경에 타이핑": typed on the background instead.
    BackgroundTyping,
    /// "알람시계": the alarm clock instead, leaving the dialog box as it is.
    AlarmClock,
};

/// What "연출1" to "연출11" and "호감도 상승 팝업" stage: the first that the command holds.
struct Staging {
    enum class Kind { None, Effect, Shake, Flashback, LovePopup };
    /// The love popup's gain in the scene where it counts.
    static constexpr int kLovePopupPoints = 30;
    static constexpr int kLovePopupScene = 14;

    Kind kind = Kind::None;
    /// Of the screen's effect templates, for an Effect.
    int nEffectSlot = 0;
    int nShakes = 0;
    bool operator==(const Staging&) const = default;
};

/// "커플룩": whether the hero's couple look is owned.
struct CoupleLookBranch {
    int nGotoOwned = 0;
    int nGotoOther = 0;
    bool operator==(const CoupleLookBranch&) const = default;
};
/// "테스트": whether the heroine's attraction reaches the threshold, which earns the love points.
struct AttractionBranch {
    int nThreshold = 0;
    int nGotoPassed = 0;
    int nGotoFailed = 0;
    int nLovePoint = 0;
    bool operator==(const AttractionBranch&) const = default;
};
/// "엔딩": whether the hero's love points reach the threshold.
struct EndingBranch {
    int nThreshold = 0;
    int nGotoReached = 0;
    int nGotoOther = 0;
    bool operator==(const EndingBranch&) const = default;
};
using Branch = std::variant<std::monostate, CoupleLookBranch, AttractionBranch, EndingBranch>;

/// What the branch decides: the line's new goto, and the love points of the slot's hero that it earns.
struct BranchResult {
    int nGoto = 0;
    int nLovePoint = 0;
    bool operator==(const BranchResult&) const = default;
};
/// None for no branch.
std::optional<BranchResult> DecideBranch(const Branch& a_branch, bool a_bOwnsCoupleLook, int a_nAttractionPoint,
                                         int a_nLovePoint);

/// The mood of a phone call's picture: "꽃", else "격앙", else "화남".
enum class CallMood { None, Flowers, Agitated, Angry };
/// The index among the call's mood sprites; none for no mood.
std::optional<int> CallMoodSprite(CallMood a_mood);

/// One line's command column, read once. Fields are separated by "`", "/" or "=" as each command has them, and
/// counted from 0; a field that is missing or not a number is written to the log and left out, and so is what needs
/// it (a branch, a scrap, a silhouette), while the rest of the command stands. Any thread.
struct StoryCommand {
    static constexpr std::string_view kScrap = "인터넷 기사글";
    static constexpr std::string_view kLensFlare = "렌즈 플레어 효과";
    /// The news-scrap board holds this many.
    static constexpr int kScrapsPerBoard = 4;
    /// The silhouette dialog has this many places, counted from 1.
    static constexpr int kSilhouetteSlots = 2;
    /// The goto that "일러 다시보여주기" and the love popup write.
    static constexpr int kReplayGoto = 9999;

    static StoryCommand Parse(std::string_view a_strCommand);
    /// The exact command alone, which logs nothing.
    static std::optional<ExactCommand> ExactOf(std::string_view a_strCommand);

    /// How typed text looks: fields 1 and 2 after "/", the font size and the colour as "r,g,b", each channel 0 for
    /// none and 1 or more for full. Each is none when its field is missing or unreadable.
    struct TypingLook {
        std::optional<int> nFontSize;
        std::optional<std::array<float, 3>> color;
    };
    static TypingLook TypingLookOf(std::string_view a_strCommand);

    bool IsEmpty() const { return strText.empty(); }

    std::string strText;
    std::optional<ExactCommand> exact;
    TextStep textStep = TextStep::Dialog;
    /// A scrap's text, field 1 after "/", with the name placeholder as written.
    std::optional<std::string> strScrap;
    /// Of the background typing: fields 1 and 2 after "/", the colour as "r,g,b" with 0 for none and 1 for full.
    std::optional<int> nTypingFontSize;
    std::optional<std::array<float, 3>> typingColor;
    /// "실루엣=n": the place that speaks, from 1.
    bool bSilhouette = false;
    std::optional<int> nSilhouetteSlot;
    /// "연출10": the standing actors zoom in.
    bool bZoom = false;
    Staging staging;
    Branch branch;
    /// "프롤로그": the first advance shows the profile card.
    bool bPrologue = false;
    /// "렌즈 플레어 효과": the effect shown is kept until line 6 of the prologue.
    bool bLensFlare = false;
    /// Field 1 after "`" of a profile card's command: the hero it shows, 1 to 5.
    std::optional<int> nProfileHero;
    CallMood callMood = CallMood::None;
};

}  // namespace seoga
