#include "journeys/AppTest.h"

namespace seoga {
namespace {

using testing::IsSupersetOf;

/// Random use of the whole app from its first start, replayed by its seed. The log stays free of errors, and the monkey
/// gets into the story, the novel and the shops.
class Monkey : public AppTest {
protected:
    static constexpr std::uint32_t kSeed = 8;

    Monkey() {
        m_platformOptions.nSeed = kSeed;
        m_driver = Driver(kSeed);
        m_driver.cbReadStacks = [] { return Driver::Stacks{Application::ViewNames(), Application::PopupNames()}; };
        m_driver.cbRestart = [this] { Restart(); };
    }
};

TEST_F(Monkey, WalksTheWholeAppAndLeavesItRunning) {
    Start();
    m_driver.Monkey(500);
    EXPECT_THAT(m_driver.Reached(), IsSupersetOf({"UIGame", "TqUIGame", "UILobby", "UIBuyGoldPopup"}))
        << m_driver.Dump();
    EXPECT_FALSE(HasQuit());
}

}  // namespace
}  // namespace seoga
