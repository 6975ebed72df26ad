#pragma once

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace seoga {

/// A headless Platform on a data folder of its own.
class PlatformTest : public testing::Test {
protected:
    /// Ends the Platform and starts another, with the options as they are now.
    void Restart() { m_platform.emplace(m_options); }

    TempFolder m_folder;
    LogRecorder m_log;
    PlatformOptions m_options = PlatformOptions::Headless(m_folder.Path());
    std::optional<Platform> m_platform{m_options};
};

}  // namespace seoga
