/*
 * Holds the small staging helpers: shake offsets, the named flags that hold auto play back, the
 * cycle of its delays and the choice of illustration records. They share no state with one
 * another.
 */
#include "story/rules/Staging.h"

#include "data/content/Catalogue.h"
#include "platform/Random.h"

namespace seoga {
namespace {

constexpr float kShakeNear = 0.2f;
constexpr float kShakeFar = 0.5f;

}  // namespace

std::vector<Vec2> ShakeMoves(int a_nNum, const std::function<float(float, float)>& a_random) {
    const auto draw = [&](float a_fMin, float a_fMax) {
        return a_random ? a_random(a_fMin, a_fMax) : Random::Float(a_fMin, a_fMax);
    };
    // Draws of 0.3 and 0.7 give the sign (-1, 1). If 0.2, 0.4, 0.5 and 0.3 follow, two moves are
    // (-0.2, 0.4) and (0.5, -0.3), then (0, 0). With a_nNum 0 only the last remains.
    Vec2 sign{draw(0, 1) < 0.5f ? -1 : 1, 0};
    sign.y = draw(0, 1) < 0.5f ? -1 : 1;
    std::vector<Vec2> moves;
    for (int i = 0; i < a_nNum; ++i) {
        const float x = draw(kShakeNear, kShakeFar);
        const float y = draw(kShakeNear, kShakeFar);
        moves.push_back(sign * Vec2(x, y));
        sign = -sign;
    }
    moves.emplace_back(0, 0);
    return moves;
}

void AutoPlayFlags::Set(std::string_view a_strName, bool a_bOn) {
    if (a_strName.empty()) return;
    // A name is held once however often it is set, so a single off releases it.
    if (a_bOn)
        m_ltNames.emplace(a_strName);
    else if (const auto found = m_ltNames.find(a_strName); found != m_ltNames.end())
        m_ltNames.erase(found);
}

int AutoPlayDelay::Next(int a_nIndex) {
    // The remainder wraps index 3 to 0, so from the first index the delays run 3, 4, 5, 2 seconds.
    return (a_nIndex + 1) % int(std::size(kSeconds));
}

RecordList<IllustItem> Illustrations::Named(const RecordList<IllustItem>& a_ltIllusts, std::string_view a_strName) {
    return SelectRecords(a_ltIllusts, [&](const IllustItem& a_illust) { return a_illust.strResName == a_strName; });
}

std::shared_ptr<IllustItem> Illustrations::EndingPopupOf(const RecordList<IllustItem>& a_ltNamed) {
    return FindRecord(a_ltNamed, [](const IllustItem& a_illust) { return a_illust.nIllustType != kAlbumOnly; });
}

}  // namespace seoga
