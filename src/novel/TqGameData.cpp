/*
 * Counts a reading's points per ending and stores them on the device as comma-separated text,
 * under one key for each novel and episode. Points gather in nGamePoint, SavePoint writes them
 * out, and the totals are summed from the stored texts rather than from the running counters. Init
 * has to run first, because AddPoint and GetTotalPoint take the number of endings from the size of
 * that vector.
 */
#include "novel/TqGameData.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/HString.h"
#include "novel/NovelRules.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace seoga {
namespace {

std::string PointKey(int a_nNovelNo, int a_nSerialSeqNo) {
    return fmt::format("GAME_POINT_{}_{}", a_nNovelNo, a_nSerialSeqNo);
}

}  // namespace

void TqGameData::Init(int a_nHeroCount) {
    nStoryStep = 0;
    // A count of 0 or less still gives one counter, so ending 0 can receive points after Init.
    nGamePoint.assign(std::max(a_nHeroCount, 1), 0);
}

void TqGameData::AddPoint(int a_nPointType, int a_nPoint) {
    if (a_nPoint <= 0) return;
    if (a_nPointType < 0 || a_nPointType >= std::ssize(nGamePoint)) {
        Log::Warning("AddPoint => there is no ending {}", a_nPointType);
        return;
    }
    nGamePoint[a_nPointType] = NovelRules::CappedSum(nGamePoint[a_nPointType], a_nPoint);
}

bool TqGameData::SavePoint(int a_nNovelNo, int a_nSerialSeqNo) const {
    if (nGamePoint.empty()) return false;
    Preferences::SetString(PointKey(a_nNovelNo, a_nSerialSeqNo), fmt::to_string(fmt::join(nGamePoint, ",")));
    return true;
}

std::vector<int> TqGameData::LoadPoint(int a_nNovelNo, int a_nSerialSeqNo) {
    const std::string stored = Preferences::GetString(PointKey(a_nNovelNo, a_nSerialSeqNo));
    std::vector<int> points;
    for (const std::string& entry : HString::ParsingString(stored, ",")) points.push_back(HString::ToAtoi(entry));
    return points;
}

void TqGameData::ResetPoint(int a_nNovelNo, int a_nSeqCount) {
    for (int episode = a_nSeqCount; episode >= 1; --episode) {
        const std::string key = PointKey(a_nNovelNo, episode);
        // Clearing means storing an empty text, which LoadPoint reads as no points; keys that are
        // empty already are not written again.
        if (!Preferences::GetString(key).empty()) Preferences::SetString(key, "");
    }
}

std::vector<int> TqGameData::GetTotalPoint(int a_nNovelNo, int a_nSeqCount) const {
    // With two counters and the stored texts "3,1" and "2", the totals are 5 and 1. A shorter text
    // adds only to the endings it has, and stored values beyond the counters are dropped.
    std::vector<int> totals(nGamePoint.size());
    for (int episode = a_nSeqCount; episode >= 1; --episode) {
        const std::vector<int> points = LoadPoint(a_nNovelNo, episode);
        for (std::size_t i = 0; i < std::min(totals.size(), points.size()); ++i)
            totals[i] = NovelRules::CappedSum(totals[i], points[i]);
    }
    return totals;
}

void TqGameData::SaveLine(int a_nNovelNo, int a_nSerialSeqNo, int a_nLine) {
    Preferences::SetInt(fmt::format("NOVEL_LINE_CUR_{}_{}", a_nNovelNo, a_nSerialSeqNo), a_nLine);
}

}  // namespace seoga
