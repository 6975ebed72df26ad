#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/StoryRecords.h"
#include "platform/Geometry.h"

namespace seoga {

/// The moves of a screen shake, in world units, each lasting kShakeMoveSeconds: a_nNum moves to an offset of 0.2 to
/// 0.5 in each direction, every one on the other side of the last, then one back to the middle. The chance is
/// Random::Float's unless another is given.
std::vector<Vec2> ShakeMoves(int a_nNum, const std::function<float(float, float)>& a_random = {});
inline constexpr float kShakeMoveSeconds = 0.1f;

/// What holds auto play back: a voice that plays, a choice, a staging command, a text being typed. The line's start
/// clears them all.
class AutoPlayFlags {
public:
    static constexpr std::string_view kVoice = "voice";
    static constexpr std::string_view kAnswer = "answer";
    static constexpr std::string_view kDefault = "default";
    static constexpr std::string_view kDialogTyping = "DIalogTyping";
    static constexpr std::string_view kTyping = "Typing";
    static constexpr std::string_view kExtraTyping = "ExtreTyping";

    /// An empty name changes nothing.
    void Set(std::string_view a_strName, bool a_bOn);
    void Clear() { m_ltNames.clear(); }
    bool IsBusy() const { return !m_ltNames.empty(); }

private:
    std::set<std::string, std::less<>> m_ltNames;
};

/// The delays that the auto-play button goes through, in seconds; a visit starts at the second.
namespace AutoPlayDelay {
inline constexpr float kSeconds[] = {2, 3, 4, 5};
inline constexpr int kFirstIndex = 1;
/// While a flag holds auto play back, it looks again this much later.
inline constexpr float kRetrySeconds = 1;
int Next(int a_nIndex);
}  // namespace AutoPlayDelay

/// The album's records of the illustration that a line shows, "illust" + (number + 1).
namespace Illustrations {

/// The records of that picture, in catalogue order.
RecordList<IllustItem> Named(const RecordList<IllustItem>& a_ltIllusts, std::string_view a_strName);
/// The one whose popup opens at the scene's end: the first that is not of type 1 (shown in the album only).
std::shared_ptr<IllustItem> EndingPopupOf(const RecordList<IllustItem>& a_ltNamed);
/// Type 1 records stand for the album alone.
inline constexpr int kAlbumOnly = 1;

}  // namespace Illustrations
}  // namespace seoga
