#pragma once

#include <initializer_list>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace seoga {

/// A shared library that the program is not linked with, so that starting it does not wait for the library to load.
/// It is opened on first call, or earlier by Libraries::OpenInBackground. Any thread.
class LateLibrary {
public:
    /// The file is the library's versioned name, as "libcurl.so.4", or a path; it must outlive the library. The
    /// functions named are looked up as it opens, so that a call from another thread meanwhile does not wait on the
    /// loader for a later library.
    LateLibrary(const char* a_strFile, std::initializer_list<const char*> a_functionNames);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    /// Once; a second caller waits for the first. Ends the program, naming the library, when it cannot be opened:
    /// it is as much a part of the program as one that it links.
    void Open();

    /// The library's function of that name, with the type of its declaration. Ends the program when it has none.
    template <class Function>
    Function* Get(const char* a_strName) {
        return reinterpret_cast<Function*>(Find(a_strName));
    }

private:
    void* Find(const char* a_strName);

    const char* m_strFile;
    std::once_flag m_opened;
    void* m_pHandle = nullptr;
    std::vector<std::pair<std::string_view, void*>> m_ltFunctions;
};

/// The libraries opened late.
LateLibrary& FontLibrary();
LateLibrary& PictureFileLibrary();
LateLibrary& ArchiveLibrary();
LateLibrary& SoundOutputLibrary();
LateLibrary& TransferLibrary();
LateLibrary& KeyringLibrary();
LateLibrary& CipherLibrary();
/// The listener's own module, beside the program (platform/internal/ListenerModule.h).
LateLibrary& ListenerLibrary();

}  // namespace seoga

/// Inside the stand-in for a library function: `real` becomes the library's own, fetched once.
#define SEOGA_LATE_FUNCTION(LIBRARY, NAME) static const auto real = (LIBRARY).Get<decltype(NAME)>(#NAME)
