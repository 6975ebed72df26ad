/*
 * Runs the platform and the engine for a test, and lets it begin again on the same data. The
 * engine goes before the platform it was started on.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include "engine/templates/Template.h"

namespace seoga {

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // Stopping first brings errors logged during the shutdown into the check. A test that expects
    // errors must clear the log before it ends.
    Stop();
    EXPECT_THAT(m_log.Lines(Log::Level::Error), testing::IsEmpty());
}

void EngineTest::Restart() {
    Stop();
    m_platform.emplace(m_options);
    m_engine.emplace().SetDrawing(false);
}

void EngineTest::Stop() {
    m_engine.reset();
    m_platform.reset();
}

Ref<Node> EngineTest::Show(std::string a_strXml) {
    Ref<Node> root = Template::Define("test", std::move(a_strXml)).Instantiate();
    m_driver.Frames();
    return root;
}

void EngineTest::Shot(const std::string& a_strName) {
    KeepShot(m_driver, a_strName);
}

void KeepShot(const Driver& a_driver, const std::string& a_strName) {
    if (const char* folder = std::getenv("SEOGA_SHOTS"))
        a_driver.Shot(std::filesystem::path(folder) / (a_strName + ".png"));
}

}  // namespace seoga
