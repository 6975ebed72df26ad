#pragma once

#include "core/HURLRequest.h"
#include "data/server/ServerData.h"

namespace seoga {

/// The frame that every call of the server client shares: `f` first and `apiver` last, the preconditions, the dumps,
/// and the reading of the result.
class ServerCall {
public:
    /// Applies an answer to the records.
    using Handler = std::function<void(int a_nResult, std::string_view a_strAnswer)>;

    /// What sets the calls of the gift box apart.
    struct AnswerStyle {
        std::string_view strResultTag = "rc";
        bool bAlwaysLogged = false;
    };

    /// The operation's name labels the request in the log, and "On<name>Response" the answer.
    ServerCall(std::string_view a_strOperation, const std::string& a_strURL, std::string_view a_strFunction);

    /// Online, and with a controller to run on.
    static bool CanSend();
    /// An endpoint's template gives a bare path until the bootstrap has filled in its base.
    static bool IsCompleteAddress(std::string_view a_strURL);

    template <class Value>
    ServerCall& Add(std::string_view a_strName, const Value& a_value) {
        m_request.AddArgument(a_strName, a_value);
        return *this;
    }
    /// Never shows in the log.
    ServerCall& AddLoginKey(std::string_view a_strKey);
    /// Files follow `apiver`. They must last until Send.
    ServerCall& AddFiles(std::span<const ServerData::UploadFileItem> a_files);
    /// Labels the answer "<name>Response".
    ServerCall& WithBareLabel();
    ServerCall& Expect(AnswerStyle a_style);

    /// The handler runs first, for every answer; either may be null. Gives the request, unless it could not be sent.
    std::optional<HURLRequest> Send(Handler a_handler = nullptr, ServerData::CallbackFuncResponse a_cb = nullptr);

private:
    HURLRequest m_request;
    std::string m_strOperation;
    std::string m_strAnswerLabel;
    AnswerStyle m_style;
    std::span<const ServerData::UploadFileItem> m_files;
};

}  // namespace seoga
