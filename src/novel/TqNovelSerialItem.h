#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace seoga {

class TqStoryData;

/// One episode of the novel, and its tables while it loads and is read. Held by a shared_ptr. Main thread only.
class TqNovelSerialItem : public std::enable_shared_from_this<TqNovelSerialItem> {
public:
    using CallbackFuncBool = std::function<void(bool a_bLoaded)>;

    /// Loads the tables, and what at least that many leading lines show and play. An episode that is loaded answers
    /// at once; a request while the load runs is ignored.
    void InitStoryData(int a_nStartStoryLine, CallbackFuncBool a_cb);
    bool IsLoading() const { return m_bLoading; }
    void DestroyStoryData() { storyData = nullptr; }

    /// Such as "3화".
    std::string Label() const;
    /// Reads an entry of a server's list of episodes.
    void FromDataString(std::string_view a_strData);

    int nNovelNo = 0;
    /// The episode's number, from 1.
    int nSerialSeqNo = 0;
    int nStoryNo = 0;
    int nPrice = 0;
    int nLikeCount = 0;
    std::string strSerialName;
    std::string strSerialUrl;
    std::string strXmlUrl;
    std::string strRegDate;
    int nFreeRemainDay = 0;
    bool bActive = true;
    std::shared_ptr<TqStoryData> storyData;

private:
    void OnInitStoryDataResult(bool a_bResult);

    CallbackFuncBool m_cbInitStoryData;
    bool m_bLoading = false;
};
using TqNovelSerialItemPtr = std::shared_ptr<TqNovelSerialItem>;

}  // namespace seoga
