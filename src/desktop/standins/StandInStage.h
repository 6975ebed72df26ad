#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace seoga {

class Text;

/// A panel that stands for a dialog of the phone. It destroys itself on the person's choice.
class StandInPanel : public Component {
public:
    enum class Choice { Accept, Other, Cancel };
    using Callback = std::function<void(Choice)>;

    void SetDetail(std::string a_strText);
    void SetCaptions(std::string a_strAccept, std::string a_strCancel);

private:
    friend Description<StandInPanel>;
    friend class StandInStage;

    void OnAccept() { Answer(Choice::Accept); }
    void OnOther() { Answer(Choice::Other); }
    void OnCancel() { Answer(Choice::Cancel); }
    void Answer(Choice a_choice);

    Ref<Text> m_txtDetail;
    Ref<Text> m_txtAccept;
    Ref<Text> m_txtCancel;
    Callback m_cbAnswer;
};

/// Where the stand-ins draw, over the whole app. While a panel is open the back key cancels it and goes no further,
/// provided that the stage was made before the app.
class StandInStage : public Component {
public:
    static inline Current<StandInStage> current;

    /// Opens the template standins/<name>.
    StandInPanel& Ask(std::string_view a_strName, StandInPanel::Callback a_cb);
    /// Says why a stand-in that grants something is not at work, and calls back when that has been read.
    void ShowUnavailable(std::function<void()> a_cbClosed);
    void ShowToast(std::string a_strText);
    void ShowBanner(bool a_bShown) { m_banner->SetActive(a_bShown); }

private:
    friend Description<StandInStage>;

    void OnUpdate() override;
    Routine HideToastLater();

    Ref<Node> m_banner;
    Ref<Node> m_panels;
    Ref<Node> m_toast;
    Ref<Text> m_txtToast;
    RoutineId m_toastTimer{};
};

}  // namespace seoga
