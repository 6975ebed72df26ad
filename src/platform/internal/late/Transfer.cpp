// The transfer library's functions that the program calls, opened late.
#include <cstdarg>

// The checking macros would stand in the way of defining the functions that they check.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& TransferLibrary() {
    static LateLibrary library("libcurl.so.4", {"curl_global_init",
                                                "curl_easy_init",
                                                "curl_easy_cleanup",
                                                "curl_easy_strerror",
                                                "curl_easy_escape",
                                                "curl_easy_unescape",
                                                "curl_free",
                                                "curl_strequal",
                                                "curl_slist_append",
                                                "curl_slist_free_all",
                                                "curl_mime_init",
                                                "curl_mime_free",
                                                "curl_mime_addpart",
                                                "curl_mime_name",
                                                "curl_mime_filename",
                                                "curl_mime_type",
                                                "curl_mime_data",
                                                "curl_multi_init",
                                                "curl_multi_cleanup",
                                                "curl_multi_add_handle",
                                                "curl_multi_remove_handle",
                                                "curl_multi_perform",
                                                "curl_multi_poll",
                                                "curl_multi_wakeup",
                                                "curl_multi_info_read",
                                                "curl_multi_strerror",
                                                "curl_url",
                                                "curl_url_cleanup",
                                                "curl_url_get",
                                                "curl_url_set",
                                                "curl_easy_setopt",
                                                "curl_easy_getinfo"});
    return library;
}

}  // namespace seoga

using seoga::TransferLibrary;

extern "C" {

CURLcode curl_global_init(long a_lFlags) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_global_init);
    return real(a_lFlags);
}

CURL* curl_easy_init() {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_easy_init);
    return real();
}

void curl_easy_cleanup(CURL* a_pEasy) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_easy_cleanup);
    real(a_pEasy);
}

const char* curl_easy_strerror(CURLcode a_nCode) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_easy_strerror);
    return real(a_nCode);
}

char* curl_easy_escape(CURL* a_pEasy, const char* a_strText, int a_nLength) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_easy_escape);
    return real(a_pEasy, a_strText, a_nLength);
}

char* curl_easy_unescape(CURL* a_pEasy, const char* a_strText, int a_nLength, int* a_pOutLength) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_easy_unescape);
    return real(a_pEasy, a_strText, a_nLength, a_pOutLength);
}

void curl_free(void* a_pMemory) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_free);
    real(a_pMemory);
}

int curl_strequal(const char* a_strOne, const char* a_strOther) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_strequal);
    return real(a_strOne, a_strOther);
}

curl_slist* curl_slist_append(curl_slist* a_pList, const char* a_strText) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_slist_append);
    return real(a_pList, a_strText);
}

void curl_slist_free_all(curl_slist* a_pList) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_slist_free_all);
    real(a_pList);
}

curl_mime* curl_mime_init(CURL* a_pEasy) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_mime_init);
    return real(a_pEasy);
}

void curl_mime_free(curl_mime* a_pMime) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_mime_free);
    real(a_pMime);
}

curl_mimepart* curl_mime_addpart(curl_mime* a_pMime) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_mime_addpart);
    return real(a_pMime);
}

CURLcode curl_mime_name(curl_mimepart* a_pPart, const char* a_strName) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_mime_name);
    return real(a_pPart, a_strName);
}

CURLcode curl_mime_filename(curl_mimepart* a_pPart, const char* a_strFileName) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_mime_filename);
    return real(a_pPart, a_strFileName);
}

CURLcode curl_mime_type(curl_mimepart* a_pPart, const char* a_strType) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_mime_type);
    return real(a_pPart, a_strType);
}

CURLcode curl_mime_data(curl_mimepart* a_pPart, const char* a_pData, size_t a_nSize) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_mime_data);
    return real(a_pPart, a_pData, a_nSize);
}

CURLM* curl_multi_init() {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_init);
    return real();
}

CURLMcode curl_multi_cleanup(CURLM* a_pMulti) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_cleanup);
    return real(a_pMulti);
}

CURLMcode curl_multi_add_handle(CURLM* a_pMulti, CURL* a_pEasy) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_add_handle);
    return real(a_pMulti, a_pEasy);
}

CURLMcode curl_multi_remove_handle(CURLM* a_pMulti, CURL* a_pEasy) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_remove_handle);
    return real(a_pMulti, a_pEasy);
}

CURLMcode curl_multi_perform(CURLM* a_pMulti, int* a_pRunning) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_perform);
    return real(a_pMulti, a_pRunning);
}

CURLMcode curl_multi_poll(CURLM* a_pMulti, curl_waitfd a_extraFds[], unsigned int a_nExtraFdCount, int a_nTimeoutMs,
                          int* a_pReady) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_poll);
    return real(a_pMulti, a_extraFds, a_nExtraFdCount, a_nTimeoutMs, a_pReady);
}

CURLMcode curl_multi_wakeup(CURLM* a_pMulti) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_wakeup);
    return real(a_pMulti);
}

CURLMsg* curl_multi_info_read(CURLM* a_pMulti, int* a_pLeft) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_info_read);
    return real(a_pMulti, a_pLeft);
}

const char* curl_multi_strerror(CURLMcode a_nCode) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_multi_strerror);
    return real(a_nCode);
}

CURLU* curl_url() {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_url);
    return real();
}

void curl_url_cleanup(CURLU* a_pUrl) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_url_cleanup);
    real(a_pUrl);
}

CURLUcode curl_url_get(CURLU* a_pUrl, CURLUPart a_nPart, char** a_pText, unsigned int a_nFlags) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_url_get);
    return real(a_pUrl, a_nPart, a_pText, a_nFlags);
}

CURLUcode curl_url_set(CURLU* a_pUrl, CURLUPart a_nPart, const char* a_strText, unsigned int a_nFlags) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_url_set);
    return real(a_pUrl, a_nPart, a_strText, a_nFlags);
}

// An option's number tells the type of its one value.
CURLcode curl_easy_setopt(CURL* a_pEasy, CURLoption a_nOption, ...) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_easy_setopt);
    std::va_list values;
    va_start(values, a_nOption);
    CURLcode result = CURLE_OK;
    if (a_nOption < CURLOPTTYPE_OBJECTPOINT)
        result = real(a_pEasy, a_nOption, va_arg(values, long));
    else if (a_nOption < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(a_pEasy, a_nOption, va_arg(values, void*));
    else if (a_nOption < CURLOPTTYPE_OFF_T)
        result = real(a_pEasy, a_nOption, va_arg(values, void (*)()));
    else if (a_nOption < CURLOPTTYPE_BLOB)
        result = real(a_pEasy, a_nOption, va_arg(values, curl_off_t));
    else
        result = real(a_pEasy, a_nOption, va_arg(values, void*));
    va_end(values);
    return result;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* a_pEasy, CURLINFO a_nInfo, ...) {
    SEOGA_LATE_FUNCTION(TransferLibrary(), curl_easy_getinfo);
    std::va_list values;
    va_start(values, a_nInfo);
    const CURLcode result = real(a_pEasy, a_nInfo, va_arg(values, void*));
    va_end(values);
    return result;
}

}  // extern "C"
