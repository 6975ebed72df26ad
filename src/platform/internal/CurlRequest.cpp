/*
 * Sets up one libcurl handle for a GET or a form POST, gathers the answer in memory and turns the
 * finished transfer into an HttpResponse. The constructor makes all the settings, and the transfer
 * is then run on the handle that Easy() gives. While it runs, libcurl hands each piece to OnData,
 * which adds it to m_body, and Progress compares that body with the announced length. TakeResponse
 * belongs after the end, since it moves the body out.
 */
#include "platform/internal/CurlRequest.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Platform.h"

namespace seoga {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 10;
constexpr long kReceiveBufferSize = 256 << 10;
// 1 GiB. The answer is held in memory whole, so OnData ends a transfer that would pass this.
constexpr std::size_t kLargestAnswer = 1 << 30;

/// Content servers name files with spaces, which libcurl refuses to send as they are.
std::string WithSpacesEscaped(std::string_view a_strURL) {
    std::string url;
    // "a b" becomes "a%20b". Everything else passes unchanged, so escapes already in the address
    // are not escaped twice.
    for (const char character : a_strURL) url += character == ' ' ? "%20" : std::string(1, character);
    return url;
}

/// The transfer's own cause, in the words of a log line, with libcurl's code and text for the rest.
std::string CauseOf(CURLcode a_result) {
    const auto cause = [&]() -> std::string_view {
        switch (a_result) {
            case CURLE_COULDNT_CONNECT: return "refused";
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY: return "host unknown";
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE:
            case CURLE_SSL_ISSUER_ERROR: return "certificate not trusted";
            case CURLE_SSL_CONNECT_ERROR: return "secure connection failed";
            case CURLE_UNSUPPORTED_PROTOCOL: return "protocol not allowed";
            case CURLE_URL_MALFORMAT: return "not a web address";
            case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
            case CURLE_OPERATION_TIMEDOUT: return "timed out";
            case CURLE_PARTIAL_FILE:
            case CURLE_RECV_ERROR:
            case CURLE_SEND_ERROR:
            case CURLE_GOT_NOTHING: return "cut off";
            // OnData refusing a piece beyond kLargestAnswer is what ends a transfer this way.
            case CURLE_WRITE_ERROR: return "answer too large";
            case CURLE_ABORTED_BY_CALLBACK: return "aborted";
            default: return "failed";
        }
    }();
    return fmt::format("{} (libcurl {}: {})", cause, int(a_result), curl_easy_strerror(a_result));
}

}  // namespace

CurlRequest::CurlRequest(const std::string& a_strURL, const std::optional<std::vector<FormField>>& a_form)
    : m_bPost(a_form) {
    SetAddress(a_strURL);
    // Signals belong to the whole process, so libcurl must not use them for its timeouts while
    // other threads run.
    SetOption(CURLOPT_NOSIGNAL, 1L);
    SetOption(CURLOPT_USERAGENT, "Seoga");
    SetOption(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    SetOption(CURLOPT_WRITEFUNCTION, &OnData);
    // libcurl keeps this bare pointer, so the request must stay where it is until the transfer
    // ends.
    SetOption(CURLOPT_WRITEDATA, this);

    if (!a_form) {
        // A GET fails when no connection stands after this many seconds, or when less than a byte
        // a second arrives for as long. A slow download that keeps moving goes on. A form gets
        // neither limit.
        const long stallSeconds = Platform::Options().nStallSeconds;
        SetOption(CURLOPT_CONNECTTIMEOUT, stallSeconds);
        SetOption(CURLOPT_LOW_SPEED_LIMIT, 1L);
        SetOption(CURLOPT_LOW_SPEED_TIME, stallSeconds);
        return;
    }
    // Spares a large form the wait for the server's leave to send it.
    m_pHeaders.reset(curl_slist_append(nullptr, "Expect:"));
    // libcurl does not copy the list, so m_pHeaders has to outlive the transfer.
    SetOption(CURLOPT_HTTPHEADER, m_pHeaders.get());
    // A single field with a file name makes the whole form multipart. Without one, the fields'
    // content types go unused.
    if (std::ranges::any_of(*a_form, [](const FormField& a_field) { return a_field.strFileName.has_value(); }))
        SetMultipartForm(*a_form);
    else
        SetEncodedForm(*a_form);
}

float CurlRequest::Progress() const {
    curl_off_t total = 0;
    curl_easy_getinfo(Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The total is -1 when the server announces no length, which counts as no progress. 512 bytes
    // of 2048 give 0.25.
    return total > 0 ? std::min(float(m_body.size()) / float(total), 1.0f) : 0;
}

HttpResponse CurlRequest::TakeResponse(CURLcode a_result) {
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.nStatus = int(status)};
    // The status stays 0 if no answer came. What arrived before the failure is not handed over.
    if (a_result != CURLE_OK) {
        response.strError = CauseOf(a_result);
        return response;
    }
    if (status / 100 != 2) response.strError = fmt::format("status {}", status);
    // A GET that failed by its status loses its body, while a POST still hands over what the
    // server said about the refusal.
    if (response.Succeeded() || m_bPost) response.body = std::move(m_body);
    return response;
}

void CurlRequest::SetAddress(const std::string& a_strURL) {
    const std::string url = WithSpacesEscaped(a_strURL);
    // libcurl copies strings given as options, so the local one may go.
    SetOption(CURLOPT_URL, url.c_str());
    SetOption(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are held to the same protocols, or a server could lead the request to another kind
    // of address.
    SetOption(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    SetOption(CURLOPT_FOLLOWLOCATION, 1L);
    SetOption(CURLOPT_MAXREDIRS, kMostRedirects);
    if (Network::IsLoopback(url)) SetOption(CURLOPT_PROXY, "");
}

void CurlRequest::SetEncodedForm(const std::vector<FormField>& a_ltFields) {
    std::string body;
    for (const FormField& field : a_ltFields) {
        if (!body.empty()) body += '&';
        body += Network::Escape(field.strName) + '=' + Network::Escape(field.strValue);
    }
    // The copying option is needed because body ends with this method. Setting it also makes the
    // request a POST.
    SetOption(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void CurlRequest::SetMultipartForm(const std::vector<FormField>& a_ltFields) {
    m_pParts.reset(curl_mime_init(Easy()));
    for (const FormField& field : a_ltFields) {
        curl_mimepart* part = curl_mime_addpart(m_pParts.get());
        curl_mime_name(part, field.strName.c_str());
        // Copied with its size, so a file's zero bytes survive.
        curl_mime_data(part, field.strValue.data(), field.strValue.size());
        if (field.strFileName) curl_mime_filename(part, field.strFileName->c_str());
        if (!field.strContentType.empty()) curl_mime_type(part, field.strContentType.c_str());
    }
    SetOption(CURLOPT_MIMEPOST, m_pParts.get());
}

std::size_t CurlRequest::OnData(char* a_pData, std::size_t a_nSize, std::size_t a_nCount, void* a_pRequest) {
    Bytes& body = static_cast<CurlRequest*>(a_pRequest)->m_body;
    const ByteView data = AsBytes({a_pData, a_nSize * a_nCount});
    // Checked before appending, so the body never exceeds the limit; exactly 1 GiB still passes.
    if (body.size() + data.size() > kLargestAnswer) return CURL_WRITEFUNC_ERROR;
    body.insert(body.end(), data.begin(), data.end());
    return data.size();
}

}  // namespace seoga
