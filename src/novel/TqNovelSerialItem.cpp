/*
 * Fills an episode from a tagged server entry and runs the load of its tables. InitStoryData
 * creates the story data, which answers through a relay to OnInitStoryDataResult; there a failure
 * drops the data again, and the result goes on to the caller. A set storyData therefore means a
 * loaded episode only while m_bLoading is false.
 */
#include "novel/TqNovelSerialItem.h"

#include <fmt/format.h>

#include "data/TagText.h"
#include "novel/TqDataManager.h"
#include "novel/TqStoryData.h"
#include "ui/Notify.h"

namespace seoga {

void TqNovelSerialItem::InitStoryData(int a_nStartStoryLine, CallbackFuncBool a_cb) {
    if (m_bLoading) return;
    if (storyData) return Notify(a_cb, true);

    m_bLoading = true;
    m_cbInitStoryData = std::move(a_cb);
    storyData = std::make_shared<TqStoryData>();
    // The story data keeps this relay and the episode keeps the story data, so a shared pointer
    // here would form a cycle that frees neither.
    const auto relay = [episode = weak_from_this()](bool a_bResult) {
        if (const auto alive = episode.lock()) alive->OnInitStoryDataResult(a_bResult);
    };
    storyData->InitStoryData(shared_from_this(), relay, a_nStartStoryLine);
}

void TqNovelSerialItem::OnInitStoryDataResult(bool a_bResult) {
    m_bLoading = false;
    if (!a_bResult) DestroyStoryData();
    // The loading flag is cleared and the callback taken out before the call, so the callback may
    // itself start another load, for example after a failure.
    Notify(std::exchange(m_cbInitStoryData, nullptr), a_bResult);
}

std::string TqNovelSerialItem::Label() const {
    return fmt::format("{}화", nSerialSeqNo);
}

void TqNovelSerialItem::FromDataString(std::string_view a_strData) {
    nNovelNo = TagText::Int(a_strData, "nno");
    nSerialSeqNo = TagText::Int(a_strData, "nsno");
    nStoryNo = TagText::Int(a_strData, "stno");
    bActive = TagText::Int(a_strData, "atv", 1) == 1;
    nPrice = TagText::Int(a_strData, "pr");
    nLikeCount = TagText::Int(a_strData, "lcnt");
    strSerialName = TagText::Text(a_strData, "sname");
    strSerialUrl = TagText::Text(a_strData, "imgurl");
    strXmlUrl = TagText::Text(a_strData, "xmlurl");
    strRegDate = TagText::Text(a_strData, "regdt");
    nFreeRemainDay = TagText::Int(a_strData, "frd");

    // The fallback comes before the inactive mark, so an inactive episode 3 without a name reads
    // "[X]3화" inside the colour tag.
    if (strSerialName.empty()) strSerialName = Label();
    if (!bActive) strSerialName = fmt::format("<color=#f00000>[X]{}</color>", strSerialName);
    if (strSerialUrl.empty())
        strSerialUrl = fmt::format("{}/Imgs/04_140_80/{}.jpg", TqDataManager::CDN_SERVER_URL(), nNovelNo);
    // Novel 7, episode 3 gives "/Novel/7/Xmls/7-3.xml" after the base.
    if (strXmlUrl.empty())
        strXmlUrl =
            fmt::format("{0}/Novel/{1}/Xmls/{1}-{2}.xml", TqDataManager::XML_SERVER_URL(), nNovelNo, nSerialSeqNo);
}

}  // namespace seoga
