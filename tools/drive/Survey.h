#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace seoga {

/// A control on the screen.
struct SeenControl {
    std::string strObject;
    std::vector<std::string> ltHandlers;
    std::vector<std::string> ltCaptions;
    /// Where a tap reaches it, in design pixels from the top left; none when it is covered or takes no input.
    std::optional<Vec2> vtSpot;

    /// By handler, with or without its argument; by object name; or by caption.
    bool AnswersTo(std::string_view a_strName) const;
};

/// What a person sees of the scene, in tree order.
namespace Survey {

std::vector<std::string> Texts();
std::vector<SeenControl> Controls();

}  // namespace Survey
}  // namespace seoga
