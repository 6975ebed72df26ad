/*
 * Checks what belongs to a single run of the Platform: its clock, its random numbers and its
 * installed services, each of which a Restart must set back. The clock is virtual and moves by
 * Advance, unless it is told to follow real time. Parsing of dates is tested at the end and needs
 * no Platform.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "PlatformTest.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Phone.h"
#include "platform/Random.h"

namespace seoga {
namespace {

using EachRun = PlatformTest;

TEST_F(EachRun, StartsItsClockAndItsChanceAfresh) {
    // Half a minute before midnight in a leap year: 45.5 seconds later it is 00:00:15.5 on
    // February 29, shown without the fraction.
    m_options.lStartTime = DateTime{2024, 2, 28, 23, 59, 30}.ToUnixTime();
    Restart();
    const int firstRoll = Random::Int(0, INT_MAX);
    Clock::Advance(45.5);
    EXPECT_EQ(Clock::Seconds(), 45.5);
    EXPECT_EQ(Clock::Now().Format("yyyy년 MM/dd HH:mm:ss"), "2024년 02/29 00:00:15");

    Restart();
    EXPECT_EQ(Clock::Seconds(), 0);
    EXPECT_EQ(Random::Int(0, INT_MAX), firstRoll);
    // Both ends belong to the range, so a range of one number is allowed.
    EXPECT_EQ(Random::Int(5, 5), 5);
}

TEST_F(EachRun, LetsItsVirtualClockRunInRealTimeAndStopWithoutAJump) {
    Restart();
    Clock::Advance(100);
    Clock::RunInRealTime(true);
    Clock::Advance(50);  // Real time moves it now, and nothing else.
    const double running = Clock::Seconds();
    EXPECT_GE(running, 100);
    EXPECT_LT(running, 110);
    const std::int64_t calendar = Clock::UnixTime();
    while (Clock::Seconds() == running) std::this_thread::yield();
    Clock::RunInRealTime(false);
    const double stopped = Clock::Seconds();
    // The loop above ended because the clock had moved, so the value it stopped at must lie beyond
    // the first reading.
    EXPECT_GT(stopped, running);
    EXPECT_LT(stopped, 110);
    EXPECT_GE(Clock::UnixTime(), calendar);
    // Real time goes on here, and the stopped clock must not follow it.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Clock::Seconds(), stopped);
    Clock::Advance(1);
    EXPECT_EQ(Clock::Seconds(), stopped + 1);
}

TEST_F(EachRun, OpensOnlyWebAndStoreAddressesThroughItsOwnServices) {
    // Records the addresses that get through instead of opening them.
    struct Browser : SystemServices {
        void OpenURL(const std::string& a_strURL) override { ltOpened.push_back(a_strURL); }
        void Vibrate() override {}
        std::vector<std::string> ltOpened;
    };
    const auto browser = std::make_shared<Browser>();
    Phone::Install<SystemServices>(browser);

    // Each address is tried by both ways out, Phone and Device, and neither may let it through.
    for (const char* url :
         {"file:///etc/passwd", "/bin/sh", "--help", "javascript:go()", "http://", "http://a\nb", ""}) {
        Phone::OpenURL(url);
        EXPECT_FALSE(Device::OpenInBrowser(url)) << url;
    }
    Phone::OpenURL("HTTPS://example.com/?a=$(b)");
    Phone::OpenURL("market://details?id=app");
    // Services belong to the run, so the address after this must not reach the recorder, which the
    // test itself still holds.
    Restart();
    Phone::OpenURL("https://example.com/later");

    EXPECT_THAT(browser->ltOpened, testing::ElementsAre("HTTPS://example.com/?a=$(b)", "market://details?id=app"));
}

TEST(DateTime, ParsesOnlyRealDatesThatFitThePattern) {
    constexpr char kPattern[] = "yyyy-MM-dd HH:mm";
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:05", kPattern), (DateTime{2024, 2, 29, 23, 5, 0}));
    // Each text breaks one thing: a day that 2023 lacks, month 13, hour 24, a sign inside a
    // number, other separators, text left over, or nothing at all.
    for (const char* text : {"2023-02-29 23:05", "2024-13-01 00:00", "2024-02-29 24:00", "2024-02-29 23:-5",
                             "2024/02/29 23:05", "2024-02-29 23:05:00", ""})
        EXPECT_EQ(DateTime::Parse(text, kPattern), std::nullopt) << text;
}

}  // namespace
}  // namespace seoga
