/*
 * Loads whole files by blocking calls or as tasks, with one response type for both. ReadAsync runs
 * the blocking Read off the thread, while GetAsync polls its transfer once a frame.
 */
#include "core/Fetch.h"

#include "core/HString.h"
#include "engine/OffThread.h"
#include "platform/Files.h"

namespace seoga::Fetch {

bool IsWebAddress(std::string_view a_strAddress) {
    HString address(a_strAddress);
    address.ToLowerString();
    return HString::Find(address, "http://") >= 0 || HString::Find(address, "https://") >= 0;
}

HttpResponse Get(std::string a_strURL) {
    return std::move(HttpTransfer::Get(std::move(a_strURL)).Wait());
}

HttpResponse Read(std::string_view a_strFile) {
    constexpr std::string_view kFileScheme = "file://";
    if (a_strFile.starts_with(kFileScheme)) a_strFile.remove_prefix(kFileScheme.size());
    if (auto bytes = Files::Read(a_strFile)) return {.body = std::move(*bytes)};
    return {.strError = "Cannot read the file"};
}

HttpResponse GetOrRead(const std::string& a_strAddress) {
    return IsWebAddress(a_strAddress) ? Get(a_strAddress) : Read(a_strAddress);
}

Task<HttpResponse> GetAsync(std::string a_strURL) {
    HttpTransfer transfer = HttpTransfer::Get(std::move(a_strURL));
    do {
        co_await NextFrame();
    } while (!transfer.IsDone());
    // The transfer is done by now, so Wait does not hold up the frame.
    co_return std::move(transfer.Wait());
}

Task<HttpResponse> ReadAsync(std::string a_strFile) {
    // The job owns the string because Read takes only a view.
    return OffThread([file = std::move(a_strFile)] { return Read(file); });
}

}  // namespace seoga::Fetch
