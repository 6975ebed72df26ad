#pragma once

#include "app/FAdvertise.h"
#include "data/server/ServerData.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace seoga {

/// The cross-promotion ads and their pictures, on the start scene's node "YeltsManager". A failed or empty fetch
/// leaves them as they were. Main thread only.
class CommonYeltManager : public Component {
public:
    /// Gets the result of the answer's last entry, or ResultCode::kNotSent offline and for an unreadable answer.
    using CallbackFuncResponse = ServerData::CallbackFuncResponse;

    static inline Current<CommonYeltManager> current;
    static inline bool DEBUG_MODE = true;

    void GetStartFad() { GetFADData(nullptr); }
    void GetFADData(CallbackFuncResponse a_cb);
    void GetStartQad() { GetQADData(nullptr); }
    void GetQADData(CallbackFuncResponse a_cb);

    /// Chooses one at random.
    void ReadyFad(const std::vector<FAdvertise>& a_fad);
    void GetExitAd(const std::vector<FAdvertise>& a_fad);

    /// The full-screen ad. Its picture comes later, or never.
    std::optional<FAdvertise> fad;
    SpritePtr m_fadFileSprite;
    /// The quit ads and, by the same index, their pictures, each null until it has come.
    std::vector<FAdvertise> qad;
    std::vector<SpritePtr> m_qadFileSprite;
};

}  // namespace seoga
