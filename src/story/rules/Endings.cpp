/*
 * Picks the line on which a hero's ending begins. An EndingRule copies one hero's check records
 * and thresholds when it is built, then answers by scene and line through Find and EndingLine.
 * EndingJumpLine needs no rule and works from a single record.
 */
#include "story/rules/Endings.h"

namespace seoga {

// With thresholds 50 and 100, 49 points take the first return, 50 to 99 the second and 100 the
// third; the second test relies on the first having returned.
int EndingLine(const CheckEndingItem& a_check, int a_nSadEndPoint, int a_nHappyEndPoint, int a_nLovePoint) {
    if (a_nLovePoint < a_nSadEndPoint) return a_check.nLineNormalEnding;
    if (a_nLovePoint < a_nHappyEndPoint) return a_check.nLineBadEnding;
    return a_check.nLineHappyEnding;
}

EndingRule::EndingRule(const RecordList<CheckEndingItem>& a_ltChecks, const HeroInfoItem* a_pHero, int a_nHeroIndex,
                       int a_nLovePoint)
    : m_nLovePoint(a_nLovePoint) {
    // Returning here leaves the list empty, so Find matches nothing and the zero thresholds are
    // never compared.
    if (!a_pHero) return;
    m_nSadEndPoint = a_pHero->nSadEndPoint;
    m_nHappyEndPoint = a_pHero->nHappyEndPoint;
    for (const auto& check : a_ltChecks)
        if (check->nHeroNo == a_nHeroIndex) m_ltChecks.push_back(*check);
}

const CheckEndingItem* EndingRule::Find(int a_nScene, int a_nLine) const {
    for (const CheckEndingItem& check : m_ltChecks)
        if (check.nScene == a_nScene && check.nLineCheckEnding == a_nLine) return &check;
    return nullptr;
}

std::optional<int> EndingRule::EndingLineAfter(int a_nScene, int a_nLine) const {
    const CheckEndingItem* check = Find(a_nScene, a_nLine);
    if (!check) return std::nullopt;
    return EndingLine(*check, m_nSadEndPoint, m_nHappyEndPoint, m_nLovePoint);
}

int EndingJumpLine(const CheckEndingItem& a_check, int a_nEndingType, int a_nLovePoint) {
    constexpr int kFirstLaterType = 6;
    if (a_nEndingType < kFirstLaterType) return a_check.nLineHappyEnding;
    return a_nLovePoint < a_check.nLineNormalEnding ? a_check.nLineBadEnding : a_check.nLineNormalEnding;
}

}  // namespace seoga
