/*
 * Loads zlib at run time through LateLibrary, calls what it returns, and checks that a missing
 * library or function ends the process with the missing name in the message.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {
namespace {

TEST(LateLibrary, GivesTheLibrarysOwnFunctionsListedOrNot) {
    LateLibrary zlib("libz.so.1", {"zlibVersion"});
    EXPECT_STREQ(zlib.Get<decltype(zlibVersion)>("zlibVersion")(), ZLIB_VERSION);
    const char text[] = "seoga";
    EXPECT_EQ(zlib.Get<decltype(crc32)>("crc32")(0, reinterpret_cast<const Bytef*>(text), 5), 0x272a4a80u);
}

TEST(LateLibrary, EndsTheProgramNamingWhatIsMissing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(LateLibrary("libseoga-absent.so.7", {}).Open(), "libseoga-absent.so.7");
    // A listed name has to be found by Open already, while an unlisted one is met at Get.
    EXPECT_DEATH(LateLibrary("libz.so.1", {"zlibVersion", "seogaAbsentFunction"}).Open(), "seogaAbsentFunction");
    EXPECT_DEATH(LateLibrary("libz.so.1", {}).Get<void()>("seogaAbsentFunction"), "seogaAbsentFunction");
}

}  // namespace
}  // namespace seoga
