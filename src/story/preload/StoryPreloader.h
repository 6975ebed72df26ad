#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "story/rules/ActorLayers.h"
#include "story/scene/StoryScene.h"

namespace seoga {

/// The lines that one advance from the line may play, in order: the line its goto leads to (each answer's, for a
/// choice) and those passed over on the way to the next that waits, at most 8 from each. The gotos are read as the
/// scene holds them. None for a line that the scene does not have.
std::vector<const StorydataItem*> LinesOfNextAdvance(const StoryScene& a_scene, int a_nLine);
/// Whether the next advance from the line, as the scene's gotos stand, reaches the scene's end: its goto ends the
/// scene, or so does a line passed over on the way. False for a choice, whose answers lead to lines.
bool NextAdvanceCanEndScene(const StoryScene& a_scene, int a_nLine);

/// Prepares a scene's pictures and sounds ahead of the player, on workers, in the catalogue's caches: the portraits
/// of every line when the scene starts, what the next advance plays after every line, and the next lines' music,
/// sounds, portraits, backgrounds and illustrations every few lines, tagged with the line up to which each is needed.
/// Voices are never prepared. The jobs work on their own copy of the scene and share the rest with this object, so they
/// may outlast the screen; the scene's end cancels those that still wait with Cancel. The jump skip's targets come from
/// SkipTargetLines, not from here. Main thread only.
class StoryPreloader {
public:
    static constexpr std::string_view kTag = "PRE_LOAD_RESOURCE";

    /// The wardrobe is the main slot's; the window is the setting of lines to prepare ahead.
    StoryPreloader(const StoryScene& a_scene, Wardrobe a_wardrobe, int a_nPreloadLineCount);

    /// Starts the preparation of every line's portraits, up to the first gap in the numbers.
    void PreLoadEntire();
    /// After a line is shown: drops what only earlier lines needed, prepares what the next advance plays (PreLoadNext)
    /// and, every (window / 2 + 1) lines, the lines ahead unless the scene ends within half a window.
    void PreLoadResource(int a_nCurLine);
    /// Prepares what one advance from the line may play, so that it is never decoded as it shows: the line its goto
    /// leads to (each answer's, for a choice) and those passed over on the way to the next that waits. The gotos are
    /// read as the sheet has them.
    void PreLoadNext(int a_nCurLine);

    /// The last line before the first gap in the numbers.
    int SceneLastLineNum() const;

    /// Removes the jobs of every preloader that have not begun.
    static void Cancel();

    /// Whether a line's look-ahead runs on that line.
    static bool LooksAheadOn(int a_nCurLine, int a_nPreloadLineCount, int a_nSceneLastLineNum);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

}  // namespace seoga
