/*
 * Taps a Driver from the lobby through the hero choice and returns once UIGame has a current line.
 */
#include "journeys/SceneStart.h"

#include <string>

#include "story/game/UIGame.h"

namespace seoga {

void StartScene(Driver& a_driver, int a_nHero) {
    a_driver.TapWhenReady("OnStartBtn");
    a_driver.Until("UISelectHero");
    a_driver.TapWhenReady("Card" + std::to_string(a_nHero));
    a_driver.TapWhenReady("OnStartBtn");
    a_driver.Wait(0.5f);
    // Not every start shows this button, so it is tapped only if present.
    if (a_driver.CanTap("StarGame")) a_driver.TapWhenReady("StarGame");
    a_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
}

}  // namespace seoga
