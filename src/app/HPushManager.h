#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace seoga {

/// The client of the push-message server. A request is not sent offline or with an empty text; its callback, which is
/// optional, then gets false at once. Main thread only.
class HPushManager : public Component {
public:
    using CallbackFuncBool = std::function<void(bool a_bSuccess)>;

    static inline Current<HPushManager> current;
    static HPushManager& shared();
    static HPushManager& Init() { return shared(); }

    static std::string PUSH_SERVER_API_URL();

    void UpdatePushMessage(std::string_view a_strPkgname, std::string_view a_strUserID, std::string_view a_strPushKey,
                           bool a_bPushEnable, int a_nPushType, std::string_view a_strPushDate,
                           CallbackFuncBool a_cbCallback);
    void ActivePushMessage(std::string_view a_strPkgname, std::string_view a_strUserID, bool a_bPushEnable,
                           CallbackFuncBool a_cbCallback);
    void AddPushMessage(std::string_view a_strPkgname, std::string_view a_strUserID, std::string_view a_strPushKey,
                        bool a_bPushEnable, int a_nPushType, std::string_view a_strPushDate,
                        CallbackFuncBool a_cbCallback);
    void DeletePushMessage(std::string_view a_strPkgname, std::string_view a_strUserID, int a_nPushType,
                           CallbackFuncBool a_cbCallback);
    void AddCouponPushMessage(std::string_view a_strPkgname, int a_nCouponID, std::string_view a_strPushKey);
};

}  // namespace seoga
