/*
 * Reports what the scene shows at the moment of the call: the texts that are drawn, and the
 * controls with a point where a tap reaches them. Both walks go through VisitDrawStates and keep
 * no state, so a result goes stale once the scene changes. Controls clips a tap area first and
 * hands the rest to FindSpot, which probes it; AnswersTo then lets a caller pick a control from
 * the list by name.
 */
#include "drive/Survey.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace seoga {
namespace {

/// The middle first, then a grid, for a control that is partly covered.
std::optional<Vec2> FindSpot(const Tappable& a_control, const Rect& a_area) {
    // Five fractions each way make up to 25 probes, row by row: (0.5, 0.5), then (0.25, 0.5) and
    // so on. The first that reaches the control wins.
    constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};
    if (!a_control.CanTap()) return std::nullopt;
    for (const float y : kFractions)
        for (const float x : kFractions)
            if (const Vec2 spot = a_area.At({x, y}); a_control.IsReachedAt(spot))
                return Camera::FlipScreenY(spot) * (float(Engine::kDesignWidth) / Camera::ScreenSize().x);
    return std::nullopt;
}

}  // namespace

bool SeenControl::AnswersTo(std::string_view a_strName) const {
    const auto isHandler = [&](std::string_view a_strHandler) {
        // A handler "Buy(3)" answers to "Buy(3)" and to "Buy". Without a parenthesis, find gives
        // npos and substr keeps the whole name.
        return a_strHandler == a_strName || a_strHandler.substr(0, a_strHandler.find('(')) == a_strName;
    };
    return strObject == a_strName || std::ranges::any_of(ltHandlers, isHandler) ||
           std::ranges::count(ltCaptions, a_strName) > 0;
}

std::vector<std::string> Survey::Texts() {
    std::vector<std::string> texts;
    VisitDrawStates([&](const Node& a_node, const DrawState& a_state) {
        const Ref<Text> text = a_node.GetComponent<Text>();
        if (!text || !text->IsEnabled() || a_state.tint.a * text->GetColor().a <= 0) return;
        const Rect shown = a_state.VisibleScreenRect();
        if (shown.width >= 0 && shown.height >= 0 && !text->ShownText().empty()) texts.push_back(text->ShownText());
    });
    return texts;
}

std::vector<SeenControl> Survey::Controls() {
    std::vector<SeenControl> controls;
    VisitDrawStates([&](const Node& a_node, const DrawState& a_state) {
        for (const auto& component : a_node.OwnedComponents()) {
            const auto* control = dynamic_cast<const Tappable*>(component.get());
            // A component that is no control gets an empty area here, so the next line drops it
            // before control is dereferenced.
            const Rect area = control ? control->TapArea().Intersection(a_state.clip) : Rect();
            if (area.IsEmpty()) continue;

            controls.push_back({a_node.Name(), control->HandlerNames(), {}, FindSpot(*control, area)});
            for (const Ref<Text>& caption : a_node.GetComponentsInChildren<Text>())
                if (!caption->GetText().empty()) controls.back().ltCaptions.push_back(caption->ShownText());
        }
    });
    return controls;
}

}  // namespace seoga
