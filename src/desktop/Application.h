#pragma once

#include <memory>

#include "desktop/AppOptions.h"
#include "desktop/StandIns.h"
#include "engine/Engine.h"
#include "platform/FolderHold.h"
#include "platform/Platform.h"

namespace seoga {

/// One run of the app on the desktop: the platform, the engine, the stand-ins and the start scene. One at a time.
/// Whoever makes it runs the frames, by Engine::Run or through a driver.
class Application {
public:
    /// Holds the options' data folder for the whole run: first thing, before the local service or the app opens
    /// anything in it. When another run holds it, says so in one line on standard error and, with a_bAlert and a
    /// display, in a system alert that waits for the person, and gives null: the program is then to exit with a
    /// failure, having touched nothing in the folder.
    static std::unique_ptr<FolderHold> HoldDataFolder(const AppOptions& a_options, bool a_bAlert);

    /// The options must name a server. Their data folder and offline flag replace the platform's own.
    /// Throws when no window can be had.
    explicit Application(const AppOptions& a_options, PlatformOptions a_platformOptions = {});

    /// Makes the start scene, whose controller does the rest. Throws when its template is damaged.
    void Start();

    Engine& GetEngine() { return m_engine; }
    const StandIns& GetStandIns() const { return m_standIns; }

    /// The class names on the navigation root's stacks, the top first.
    static std::vector<std::string> ViewNames();
    static std::vector<std::string> PopupNames();

private:
    Platform m_platform;
    Engine m_engine;
    StandIns m_standIns;
};

}  // namespace seoga
