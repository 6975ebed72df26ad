/*
 * Turns one server operation into a posted request and brings its answer back. A caller builds a
 * ServerCall, chains the arguments and ends with Send, which starts the request on the current
 * AppController. The label, the answer style, the handler and the callback move into a
 * PendingAnswer, so they outlive the ServerCall. When the answer comes, PendingAnswer reads the
 * result, lets the handler update the records, and only then tells the callback.
 */
#include "data/server/ServerCall.h"

#include "data/AppController.h"
#include "data/TagText.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr int kApiVersion = 2;

std::string WithoutLoginKeys(std::string a_strAnswer) {
    constexpr std::string_view kOpen = "<ulk>", kClose = "</ulk>";
    for (std::size_t at = a_strAnswer.find(kOpen); at != std::string::npos; at = a_strAnswer.find(kOpen, at)) {
        // Steps past the opening tag, so the erase leaves an empty pair: "<ulk>abc</ulk>" becomes
        // "<ulk></ulk>". The next search starts at the closing tag and cannot find the same key
        // again.
        at += kOpen.size();
        // An answer that breaks off within the key loses all that follows the tag.
        a_strAnswer.erase(at, std::min(a_strAnswer.find(kClose, at), a_strAnswer.size()) - at);
    }
    return a_strAnswer;
}

/// What a request in flight keeps for its answer.
struct PendingAnswer {
    void operator()(const HttpResponse& a_response) const {
        const std::string answer(AsText(a_response.body));
        if (ServerData::DEBUG_MODE || style.bAlwaysLogged) Log::Info("{} => {}", strLabel, WithoutLoginKeys(answer));

        const int result = TagText::Int(answer, style.strResultTag, ResultCode::kNoAnswer);
        const bool handled = Handle(result, answer);
        // A handler that threw turns even a successful result into kNotSent with an empty answer,
        // so the caller does not go on with records that were not fully updated.
        if (callback) handled ? callback(result, answer) : callback(ResultCode::kNotSent, "");
    }

    bool Handle(int a_nResult, std::string_view a_strAnswer) const {
        try {
            // A null handler counts as handled, and the callback then gets the result as it came.
            if (handler) handler(a_nResult, a_strAnswer);
            return true;
        } catch (const std::exception& failure) {
            Log::Error("{} : {}", strLabel, failure.what());
            return false;
        }
    }

    std::string strLabel;
    ServerCall::AnswerStyle style;
    ServerCall::Handler handler;
    ServerData::CallbackFuncResponse callback;
};

}  // namespace

// An incomplete address, such as "/api" or "", is replaced by the empty one.
ServerCall::ServerCall(std::string_view a_strOperation, const std::string& a_strURL, std::string_view a_strFunction)
    : m_request(IsCompleteAddress(a_strURL) ? a_strURL : ""),
      m_strOperation(a_strOperation),
      m_strAnswerLabel(fmt::format("On{}Response", a_strOperation)) {
    Add("f", a_strFunction);
}

bool ServerCall::CanSend() {
    return Network::IsReachable() && AppController::current;
}

bool ServerCall::IsCompleteAddress(std::string_view a_strURL) {
    return !a_strURL.empty() && !a_strURL.starts_with('/');
}

ServerCall& ServerCall::AddLoginKey(std::string_view a_strKey) {
    m_request.AddSecretArgument("ulk", a_strKey);
    return *this;
}

ServerCall& ServerCall::AddFiles(std::span<const ServerData::UploadFileItem> a_files) {
    m_files = a_files;
    return *this;
}

ServerCall& ServerCall::WithBareLabel() {
    m_strAnswerLabel = m_strOperation + "Response";
    return *this;
}

ServerCall& ServerCall::Expect(AnswerStyle a_style) {
    m_style = a_style;
    return *this;
}

std::optional<HURLRequest> ServerCall::Send(Handler a_handler, ServerData::CallbackFuncResponse a_cb) {
    if (!CanSend()) {
        // The callback runs before Send returns here, and the handler does not run at all.
        if (a_cb) a_cb(ResultCode::kNotSent, "");
        return std::nullopt;
    }

    Add("apiver", kApiVersion);
    // The field names count from 1, so two files go out as "file1" and "file2".
    for (std::size_t i = 0; i < m_files.size(); ++i)
        m_request.AddFile(fmt::format("file{}", i + 1), m_files[i].strFileName, m_files[i].byteData);
    if (ServerData::DEBUG_MODE) Log::Info("{} => {}", m_strOperation, m_request.ToArgumentsString());

    PendingAnswer pending{m_strAnswerLabel, m_style, std::move(a_handler), std::move(a_cb)};
    AppController::current->StartRoutine(m_request.RequestPost(std::move(pending)));
    return m_request;
}

}  // namespace seoga
