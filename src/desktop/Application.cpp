/*
 * Sets up one desktop run: it claims the data folder, passes the run's options to the platform and
 * the deployment settings, and builds the start scene. HoldDataFolder comes first, then the
 * constructor, then Start, after which the caller runs the frames. The name lists let a caller see
 * which views and popups are open.
 */
#include "desktop/Application.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "data/settings/Deployment.h"
#include "data/settings/Language.h"
#include "engine/templates/ComponentType.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

PlatformOptions Combined(PlatformOptions a_platformOptions, const AppOptions& a_options) {
    a_platformOptions.dataFolder = a_options.dataFolder;
    a_platformOptions.bOffline = a_options.bOffline;
    return a_platformOptions;
}

template <class View>
std::vector<std::string> ClassNames(const std::vector<Ref<View>>& a_ltStack) {
    std::vector<std::string> names;
    for (const View* view : a_ltStack) {
        // Looks up the object's own class, not the stack's View type; a class that is not
        // registered goes by its node's name.
        const ComponentType* type = ComponentType::Find(typeid(*view));
        names.push_back(type ? type->strName : view->GetNode().Name());
    }
    return names;
}

}  // namespace

std::unique_ptr<FolderHold> Application::HoldDataFolder(const AppOptions& a_options, bool a_bAlert) {
    try {
        // The caller must keep this object for the whole run. Only FolderInUse is handled here;
        // another failure passes on to the caller.
        return std::make_unique<FolderHold>(a_options.dataFolder);
    } catch (const FolderInUse& inUse) {
        Log::Warning("{}; this run ends and leaves it alone", inUse.what());
        // The string table's language is a preference, which lives in the very folder that may not be opened.
        if (a_bAlert)
            ShowPlainAlert(Language::GetShippedString("APP_NAME"), Language::GetShippedString("DATA_FOLDER_IN_USE"),
                           Language::GetShippedString("POPUP_OK"));
        return nullptr;
    }
}

Application::Application(const AppOptions& a_options, PlatformOptions a_platformOptions)
    : m_platform(Combined(std::move(a_platformOptions), a_options)) {
    // The platform is declared before the engine and so is already built here, with its options in
    // place.
    m_engine.SetDrawing(!Platform::Options().bHeadless);
    Deployment::shared().strPlatformBaseURL = a_options.strServer;
    // Made absolute now, so that a later change of the working folder cannot redirect a relative
    // path.
    Deployment::shared().streamingAssetsFolder = std::filesystem::absolute(a_options.contentFolder);
}

void Application::Start() {
    GetAppData().device.Init();
    if (!Template("StartScene").Instantiate()) throw std::runtime_error("the start scene cannot be built");
}

std::vector<std::string> Application::ViewNames() {
    // Before the navigation root exists the list is empty, and shared() is not called.
    return HSuperView::Find() ? ClassNames(HSuperView::shared().Views()) : std::vector<std::string>();
}

std::vector<std::string> Application::PopupNames() {
    return HSuperView::Find() ? ClassNames(HSuperView::shared().Popups()) : std::vector<std::string>();
}

}  // namespace seoga
