#pragma once

#include "desktop/standins/AccountStandIns.h"
#include "desktop/standins/AdsStandIn.h"
#include "desktop/standins/AndroidStandIn.h"
#include "desktop/standins/PushStandIn.h"

namespace seoga {

/// The desktop's stand-ins for the phone's services. Making them installs them, and their stage, for the run.
/// Needs the Engine.
struct StandIns {
    StandIns();

    const std::shared_ptr<AndroidStandIn> android = std::make_shared<AndroidStandIn>();
    const std::shared_ptr<PermissionsStandIn> permissions = std::make_shared<PermissionsStandIn>();
    const std::shared_ptr<SystemStandIn> system = std::make_shared<SystemStandIn>();
    const std::shared_ptr<AdsStandIn> ads = std::make_shared<AdsStandIn>();
    const std::shared_ptr<PushStandIn> push = std::make_shared<PushStandIn>();
    const std::shared_ptr<SignInStandIn> signIn = std::make_shared<SignInStandIn>();
    const std::shared_ptr<TwitterStandIn> twitter = std::make_shared<TwitterStandIn>();
};

}  // namespace seoga
