/*
 * Takes the platform's base address from Config and derives the content folder by path text alone:
 * app/resources gives app/content.
 */
#include "data/settings/Deployment.h"

#include "data/settings/Config.h"
#include "engine/PerRun.h"
#include "platform/Platform.h"

namespace seoga {

Deployment& Deployment::shared() {
    return PerRun<Deployment>();
}

Deployment::Deployment()
    : strPlatformBaseURL(Config::GetString("PLATFORM_BASE_URL")),
      streamingAssetsFolder((Platform::ResourceFolder() / "../content").lexically_normal()) {}

}  // namespace seoga
