#pragma once

#include <optional>
#include <vector>

#include "data/records/StoryRecords.h"

namespace seoga {

/// The first line of the ending that the love points lead to: the normal ending below the sad threshold, the bad one
/// from there to below the happy threshold, the happy one from it.
int EndingLine(const CheckEndingItem& a_check, int a_nSadEndPoint, int a_nHappyEndPoint, int a_nLovePoint);

/// Where one hero's route decides its ending, and where the hero's love points lead from there. The rule holds
/// copies of the records, so it may be handed to a worker.
class EndingRule {
public:
    EndingRule() = default;
    /// The thresholds are those of the hero's catalogue record; without one the rule knows no check line.
    EndingRule(const RecordList<CheckEndingItem>& a_ltChecks, const HeroInfoItem* a_pHero, int a_nHeroIndex,
               int a_nLovePoint);

    /// Whether that line of that scene decides the ending.
    bool IsCheckLine(int a_nScene, int a_nLine) const { return Find(a_nScene, a_nLine) != nullptr; }
    /// The line where the path goes on past a check line; none for any other line.
    std::optional<int> EndingLineAfter(int a_nScene, int a_nLine) const;

private:
    const CheckEndingItem* Find(int a_nScene, int a_nLine) const;

    std::vector<CheckEndingItem> m_ltChecks;
    int m_nSadEndPoint = 0;
    int m_nHappyEndPoint = 0;
    int m_nLovePoint = 0;
};

/// The line of a jump straight to an ending of that type: the happy ending's for the heroes' types, 1 to 5; for a
/// later type the normal ending's, or the bad one's when the love points are below that line's number.
int EndingJumpLine(const CheckEndingItem& a_check, int a_nEndingType, int a_nLovePoint);

}  // namespace seoga
