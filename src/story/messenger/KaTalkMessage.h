#pragma once

#include <string>
#include <vector>

namespace seoga {

/// One message of the in-story messenger.
struct KaTalkMessage {
    /// 0 is the player; any other, the number of the one who sent it.
    int SendIndex = 0;
    int RecIndex = 0;
    std::string message;
    std::string strName;
    std::string extra;
    int num = 0;
    int msgNum = 0;
    /// When it was sent, as the server wrote it.
    std::string time;
    int messageType = 0;
    std::string url;
    int preview = 0;
    bool isHas = false;
};

/// One conversation of the in-story messenger.
struct MessageItem {
    /// The messages kept under the preference key "MSG_<number>", in their order; none when nothing is kept.
    static std::vector<KaTalkMessage> LoadMSG(int a_num);

    int msgNo = 0;
    int msgsEnder = 0;
    std::string msgName;
    int msgCond = 0;
    int msgVer = 0;
    std::string msgComment;
    std::string msgIconUrl;
    bool msgisHas = false;
    bool isActive = false;
    std::vector<KaTalkMessage> messages;
};

}  // namespace seoga
