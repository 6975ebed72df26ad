#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace seoga {

/// A running engine without a display, on the virtual clock and a data folder of its own.
/// The test fails if an error is still in the log at its end.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another on the same data folder, with m_options as they are now.
    void Restart();
    void Stop();

    /// Instantiates a template written in the test and runs a frame.
    Ref<Node> Show(std::string a_strXml);
    /// Writes the screen to $SEOGA_SHOTS/<name>.png, when that variable is set.
    void Shot(const std::string& a_strName);

    TempFolder m_folder;
    LogRecorder m_log;
    PlatformOptions m_options = PlatformOptions::Headless(m_folder / "data");
    Driver m_driver;

private:
    std::optional<Platform> m_platform;
    std::optional<Engine> m_engine;
};

/// Shot, for a test with a driver of its own.
void KeepShot(const Driver& a_driver, const std::string& a_strName);

}  // namespace seoga
