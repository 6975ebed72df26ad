#pragma once

#include "pack/Sheets.h"

namespace seoga::pack {

/// Whether the sheet is a scene of the story game: "p-1", "a-<n>" to "e-<n>" or "s-<n>".
bool IsStoryScene(const Sheet& a_sheet);

/// Fails at the first row of a story scene that the app would misread: lines that are not numbered 1, 2, 3 and so on,
/// a goto of the line or of a choice's answer to a line that the scene lacks, or lists of actors and faces that are
/// not numbers. Other sheets pass.
void CheckStoryScene(const Sheet& a_sheet);

}  // namespace seoga::pack
