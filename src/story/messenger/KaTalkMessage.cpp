/*
 * Rebuilds a conversation from the XML text kept for its number: each "message" node becomes one
 * record, in the order the parser returns them.
 */
#include "story/messenger/KaTalkMessage.h"

#include <fmt/core.h>

#include "core/HString.h"
#include "data/DataManager.h"

namespace seoga {

std::vector<KaTalkMessage> MessageItem::LoadMSG(int a_num) {
    const std::string kept = DataManager::GetString(fmt::format("MSG_{}", a_num));
    std::vector<KaTalkMessage> messages;
    for (const HString& element : HString::ParsingXmlAllNodes(kept, "message")) {
        const auto field = [&](std::string_view a_strName) { return element.ParsingXml(a_strName).ToString(); };
        // Fields that the XML is not asked for, such as strName and url, keep the defaults of the
        // struct.
        KaTalkMessage& message = messages.emplace_back();
        message.SendIndex = HString::ToAtoi(field("SendUserNo"));
        message.message = field("Data");
        message.num = HString::ToAtoi(field("MessageNo"));
        message.time = field("SendDt");
        message.messageType = HString::ToAtoi(field("Type"));
    }
    return messages;
}

}  // namespace seoga
