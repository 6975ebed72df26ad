// The archive library's functions that the bundles call, opened late.
#include <zip.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& ArchiveLibrary() {
    static LateLibrary library(
        "libzip.so.4",
        {"zip_open", "zip_open_from_source", "zip_source_buffer_create", "zip_source_free", "zip_get_num_entries",
         "zip_get_name", "zip_stat_index", "zip_fopen_index", "zip_fread", "zip_fclose", "zip_close", "zip_discard"});
    return library;
}

}  // namespace seoga

using seoga::ArchiveLibrary;

extern "C" {

zip_t* zip_open(const char* a_strPath, int a_nFlags, int* a_pError) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_open);
    return real(a_strPath, a_nFlags, a_pError);
}

zip_t* zip_open_from_source(zip_source_t* a_pSource, int a_nFlags, zip_error_t* a_pError) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_open_from_source);
    return real(a_pSource, a_nFlags, a_pError);
}

zip_source_t* zip_source_buffer_create(const void* a_pData, zip_uint64_t a_lSize, int a_nFreeWhenDone,
                                       zip_error_t* a_pError) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_source_buffer_create);
    return real(a_pData, a_lSize, a_nFreeWhenDone, a_pError);
}

void zip_source_free(zip_source_t* a_pSource) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_source_free);
    real(a_pSource);
}

zip_int64_t zip_get_num_entries(zip_t* a_pArchive, zip_flags_t a_nFlags) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_get_num_entries);
    return real(a_pArchive, a_nFlags);
}

const char* zip_get_name(zip_t* a_pArchive, zip_uint64_t a_lIndex, zip_flags_t a_nFlags) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_get_name);
    return real(a_pArchive, a_lIndex, a_nFlags);
}

int zip_stat_index(zip_t* a_pArchive, zip_uint64_t a_lIndex, zip_flags_t a_nFlags, zip_stat_t* a_pStat) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_stat_index);
    return real(a_pArchive, a_lIndex, a_nFlags, a_pStat);
}

zip_file_t* zip_fopen_index(zip_t* a_pArchive, zip_uint64_t a_lIndex, zip_flags_t a_nFlags) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_fopen_index);
    return real(a_pArchive, a_lIndex, a_nFlags);
}

zip_int64_t zip_fread(zip_file_t* a_pFile, void* a_pTarget, zip_uint64_t a_lCount) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_fread);
    return real(a_pFile, a_pTarget, a_lCount);
}

int zip_fclose(zip_file_t* a_pFile) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_fclose);
    return real(a_pFile);
}

int zip_close(zip_t* a_pArchive) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_close);
    return real(a_pArchive);
}

void zip_discard(zip_t* a_pArchive) {
    SEOGA_LATE_FUNCTION(ArchiveLibrary(), zip_discard);
    real(a_pArchive);
}

}  // extern "C"
