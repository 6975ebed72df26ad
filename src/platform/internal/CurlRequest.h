#pragma once

#include <curl/curl.h>

#include "platform/Http.h"
#include "platform/internal/Handle.h"

namespace seoga {

/// One request as libcurl runs it, and the answer so far. One thread at a time.
class CurlRequest {
public:
    /// A POST when there is a form, else a GET.
    CurlRequest(const std::string& a_strURL, const std::optional<std::vector<FormField>>& a_form);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    CURL* Easy() const { return m_pEasy.get(); }
    float Progress() const;
    HttpResponse TakeResponse(CURLcode a_result);

private:
    void SetOption(CURLoption a_option, auto a_value) { curl_easy_setopt(Easy(), a_option, a_value); }
    void SetAddress(const std::string& a_strURL);
    void SetEncodedForm(const std::vector<FormField>& a_ltFields);
    void SetMultipartForm(const std::vector<FormField>& a_ltFields);
    static std::size_t OnData(char* a_pData, std::size_t a_nSize, std::size_t a_nCount, void* a_pRequest);

    const bool m_bPost;
    Bytes m_body;
    Handle<curl_slist, curl_slist_free_all> m_pHeaders;
    Handle<curl_mime, curl_mime_free> m_pParts;
    Handle<CURL, curl_easy_cleanup> m_pEasy{curl_easy_init()};
};

}  // namespace seoga
