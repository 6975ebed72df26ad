/*
 * Builds a zip in memory, with entries in the order of the FileSet and one fixed date, so that the
 * clock does not show in the bytes. Entries only point to the caller's bytes, which libzip reads
 * in zip_close, so these must live until then.
 */
#include "pack/Zip.h"

#include <memory>

#include <zip.h>

namespace seoga::pack {
namespace {

/// 1 January 1980, the earliest date that a zip can hold. A real date would change the bytes.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;

void Check(bool a_bSucceeded) {
    if (!a_bSucceeded) throw std::runtime_error("a zip cannot be made");
}

void AddEntry(zip_t* a_pArchive, const std::string& a_strName, const Bytes& a_bytes) {
    zip_source_t* source = zip_source_buffer(a_pArchive, a_bytes.data(), a_bytes.size(), 0);
    const zip_int64_t index = zip_file_add(a_pArchive, a_strName.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Once added, the source belongs to the archive; only after a failure must it be freed here.
    if (index < 0) zip_source_free(source);
    Check(index >= 0);

    const int method = a_strName.ends_with(".txt") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    Check(zip_set_file_compression(a_pArchive, index, method, 0) == 0);
    Check(zip_file_set_dostime(a_pArchive, index, 0, kFixedDate, 0) == 0);
}

Bytes ReadAll(zip_source_t* a_pSource) {
    zip_stat_t status;
    Check(zip_source_stat(a_pSource, &status) == 0 && zip_source_open(a_pSource) == 0);
    Bytes bytes(status.size);
    const zip_int64_t read = zip_source_read(a_pSource, bytes.data(), bytes.size());
    zip_source_close(a_pSource);
    Check(read == std::ssize(bytes));
    return bytes;
}

}  // namespace

Bytes MakeZip(const FileSet& a_files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // If a step below throws, zip_discard drops the archive without writing it.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    Check(archive != nullptr);
    // zip_close gives up the archive's hold on the source. This extra one keeps the finished bytes
    // alive for ReadAll, until memory frees them.
    zip_source_keep(memory.get());

    for (const auto& [name, bytes] : a_files) AddEntry(archive.get(), name, bytes);
    Check(zip_close(archive.get()) == 0);
    std::ignore = archive.release();  // Closing has freed it.
    return ReadAll(memory.get());
}

}  // namespace seoga::pack
