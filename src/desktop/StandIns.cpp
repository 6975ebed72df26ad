#include "desktop/StandIns.h"

#include "engine/templates/Template.h"

namespace seoga {

StandIns::StandIns() {
    Template("standins/Stage").Instantiate();
    Phone::Install<AndroidLayer>(android);
    Phone::Install<Permissions>(permissions);
    Phone::Install<SystemServices>(system);
    Phone::Install<AdsSdk>(ads);
    Phone::Install<PushSdk>(push);
    Phone::Install<SignInPlugin>(signIn);
    Phone::Install<TwitterPlugin>(twitter);
}

}  // namespace seoga
