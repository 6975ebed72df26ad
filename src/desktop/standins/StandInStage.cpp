#include "desktop/standins/StandInStage.h"

#include <fmt/core.h>

#include "engine/Input.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

constexpr float kToastSeconds = 2;

}  // namespace

DESCRIBE(StandInPanel, Component) {
    FIELD(m_txtDetail);
    FIELD(m_txtAccept);
    FIELD(m_txtCancel);
    HANDLER(OnAccept);
    HANDLER(OnOther);
    HANDLER(OnCancel);
}

void StandInPanel::SetDetail(std::string a_strText) {
    m_txtDetail->SetText(std::move(a_strText));
}

void StandInPanel::SetCaptions(std::string a_strAccept, std::string a_strCancel) {
    m_txtAccept->SetText(std::move(a_strAccept));
    m_txtCancel->SetText(std::move(a_strCancel));
}

void StandInPanel::Answer(Choice a_choice) {
    GetNode().Destroy();
    // The callback is taken out of the panel before it runs, so it is handed over at most once.
    Notify(std::exchange(m_cbAnswer, nullptr), a_choice);
}

DESCRIBE(StandInStage, Component) {
    FIELD(m_banner);
    FIELD(m_panels);
    FIELD(m_toast);
    FIELD(m_txtToast);
}

StandInPanel& StandInStage::Ask(std::string_view a_strName, StandInPanel::Callback a_cb) {
    StandInPanel& panel = *Template(fmt::format("standins/{}", a_strName)).Instantiate<StandInPanel>(m_panels);
    panel.m_cbAnswer = std::move(a_cb);
    return panel;
}

void StandInStage::ShowUnavailable(std::function<void()> a_cbClosed) {
    Ask("Unavailable", [a_cbClosed](StandInPanel::Choice) { a_cbClosed(); });
}

void StandInStage::ShowToast(std::string a_strText) {
    m_txtToast->SetText(std::move(a_strText));
    m_toast->SetActive(true);
    // Without this, a toast shown 1.5 seconds after another would vanish after 0.5 seconds, when
    // the older timer ran out; now it gets its full 2.
    StopRoutine(m_toastTimer);
    m_toastTimer = StartRoutine(HideToastLater());
}

Routine StandInStage::HideToastLater() {
    co_await RealSeconds(kToastSeconds);
    m_toast->SetActive(false);
}

void StandInStage::OnUpdate() {
    if (!Input::BackPressed() || m_panels->ChildCount() == 0) return;
    Input::ConsumeBack();
    // The last child is cancelled, so with several panels open each press closes one.
    m_panels->Child(m_panels->ChildCount() - 1)->GetComponent<StandInPanel>()->OnCancel();
}

}  // namespace seoga
