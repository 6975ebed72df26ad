/*
 * Turns a line's goto into the next step, and tells when a played line has nothing to wait for.
 */
#include "story/rules/Goto.h"

#include "story/rules/StoryCommand.h"

namespace seoga {

LineStep NextStep(StoryScene& a_scene, const StorydataItem& a_line) {
    const int next = a_line.nNextDialog;
    if (next <= 0) {
        StorydataItem* row = a_scene.nextLine(a_line);
        return {row ? LineStep::Kind::Line : LineStep::Kind::EndOfRows, row};
    }
    // The end marker is tested before the lookup, so it ends the scene even if a row bears that
    // number.
    StorydataItem* target = next == StorydataItem::kEndOfScene ? nullptr : a_scene.Get(next);
    return {target ? LineStep::Kind::Line : LineStep::Kind::EndByGoto, target};
}

bool HasNothingToShow(const StorydataItem& a_line, bool a_bDevActionProcessed) {
    // Illustration number 0 counts as a picture; only a negative one means none.
    return a_line.strDialog.empty() && a_line.FirstActor() < 0 && !a_bDevActionProcessed && !a_line.IsChoice() &&
           a_line.strDevComment.find(StoryCommand::kScrap) == std::string::npos && a_line.nIilluNum < 0;
}

}  // namespace seoga
