/*
 * Loads shared libraries while the program runs and hands out their functions by name. Open loads
 * a library once and fills in the addresses of its named functions; Find opens first, then answers
 * from that table or asks the loader. A library or function that cannot be had ends the program
 * through EndWithout.
 */
#include "platform/internal/LateLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <dlfcn.h>

#include "platform/Libraries.h"

namespace seoga {
namespace {

[[noreturn]] void EndWithout(const char* a_strWhat) {
    // The log may itself not be ready yet, and this is a broken installation, which no user action can mend.
    std::fprintf(stderr, "seoga cannot go on without %s\n", a_strWhat);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

LateLibrary::LateLibrary(const char* a_strFile, std::initializer_list<const char*> a_functionNames)
    : m_strFile(a_strFile) {
    for (const char* name : a_functionNames) m_ltFunctions.emplace_back(name, nullptr);
}

void LateLibrary::Open() {
    std::call_once(m_opened, [this] {
        m_pHandle = dlopen(m_strFile, RTLD_LAZY | RTLD_LOCAL);
        if (!m_pHandle) EndWithout(dlerror());
        for (auto& [name, function] : m_ltFunctions)
            if (!(function = dlsym(m_pHandle, std::string(name).c_str()))) EndWithout(name.data());
    });
}

void* LateLibrary::Find(const char* a_strName) {
    Open();
    // Needs no lock: the addresses are filled in only inside the call_once in Open, which has
    // returned by now.
    for (const auto& [name, function] : m_ltFunctions)
        if (name == a_strName) return function;
    void* function = dlsym(m_pHandle, a_strName);
    if (!function) EndWithout(a_strName);
    return function;
}

void Libraries::OpenInBackground() {
    static LateLibrary* const inOrder[] = {&FontLibrary(),        &PictureFileLibrary(), &ArchiveLibrary(),
                                           &SoundOutputLibrary(), &TransferLibrary(),    &KeyringLibrary(),
                                           &CipherLibrary(),      &ListenerLibrary()};
    // Being static, the thread starts on the first call only and is joined as the program exits.
    static std::jthread opening([] {
        for (LateLibrary* library : inOrder) library->Open();
    });
}

}  // namespace seoga
