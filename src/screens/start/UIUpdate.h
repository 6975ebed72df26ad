#pragma once

#include "screens/start/StartView.h"

namespace seoga {

class HUGauge;
class Text;

/// Downloads the missing bundles behind a gauge, then opens the main screen. A failure ends the app.
class UIUpdate : public StartView {
public:
    static inline Current<UIUpdate> current;

private:
    friend Description<UIUpdate>;

    void OnStart() override { StartRoutine(Download()); }
    void OnDestroy() override;
    Routine Download();

    Ref<HUGauge> m_gauge;
    Ref<Text> m_textProgress;
};

}  // namespace seoga
