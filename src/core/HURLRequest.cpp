/*
 * Collects form fields and posts them from a coroutine. Fields to send go into m_ltFields, while
 * m_ltArguments keeps a parallel "name=value" list that only the log text reads. RequestPost gives
 * Send a copy of the request, and the two share one transfer slot, through which the original can
 * still watch or abort the post.
 */
#include "core/HURLRequest.h"

#include <fmt/format.h>

#include "core/HString.h"

namespace seoga {

void HURLRequest::AddArgument(std::string_view a_strArgument, std::string_view a_strValue) {
    AddSecretArgument(a_strArgument, a_strValue);
    m_ltArguments.push_back(fmt::format("{}={}", a_strArgument, a_strValue));
}

void HURLRequest::AddArgument(std::string_view a_strArgument, int a_nValue) {
    AddArgument(a_strArgument, HString::ToItoa(a_nValue));
}

void HURLRequest::AddArgument(std::string_view a_strArgument, std::int64_t a_lValue) {
    AddArgument(a_strArgument, HString::ToLtoa(a_lValue));
}

void HURLRequest::AddArgument(std::string_view a_strArgument, double a_dValue) {
    AddArgument(a_strArgument, HString::ToDtoa(a_dValue));
}

void HURLRequest::AddSecretArgument(std::string_view a_strArgument, std::string_view a_strValue) {
    m_ltFields.push_back({std::string(a_strArgument), std::string(a_strValue)});
}

void HURLRequest::AddFile(std::string_view a_strArgument, std::string_view a_strFilename, ByteView a_byteData) {
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
    const std::string_view content = AsText(a_byteData);
    m_ltFields.push_back({std::string(a_strArgument), std::string(content), std::string(a_strFilename),
                          content.starts_with(kPngSignature) ? "image/png" : "application/octet-stream"});
    // The log shows the file's name in place of its bytes.
    m_ltArguments.push_back(fmt::format("{}={}", a_strArgument, a_strFilename));
}

std::string HURLRequest::ToArgumentsString() const {
    return fmt::format("{}?{}", m_strRequestURL, fmt::join(m_ltArguments, "&"));
}

Routine HURLRequest::RequestPost(CallbackFunc a_cbRequestResult) {
    // Made before the copy, so that both hold the same slot. A further post gets its own and
    // leaves the earlier transfer alone.
    m_pTransfer = std::make_shared<std::optional<HttpTransfer>>();
    return Send(*this, std::move(a_cbRequestResult));
}

void HURLRequest::OnTimeout() {
    // Emptying the slot ends the loop in Send and skips its callback.
    if (www() && !www()->IsDone()) m_pTransfer->reset();
}

// Both parameters are taken by value because the coroutine outlives the call.
Routine HURLRequest::Send(HURLRequest a_request, CallbackFunc a_cbRequestResult) {
    if (a_request.m_strRequestURL.empty() || !a_cbRequestResult) co_return;

    std::optional<HttpTransfer>& transfer = *a_request.m_pTransfer;
    transfer = HttpTransfer::Post(a_request.m_strRequestURL, std::move(a_request.m_ltFields));
    do {
        co_await NextFrame();
    } while (transfer && !transfer->IsDone());
    if (transfer) a_cbRequestResult(transfer->Wait());
}

}  // namespace seoga
