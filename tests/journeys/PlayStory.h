#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "story/game/UIGame.h"

namespace seoga {

/// Plays the story that has just been started, from the line that shows the text to the story's end, as a player does:
/// a tap, the first answer or the next button at each step.
inline void PlayStoryToTheEnd(Driver& a_driver, std::string_view a_strFirstLine) {
    a_driver.Until([] { return UIGame::current && UIGame::current->CurrentLine(); }, "the first line");
    a_driver.Until(a_strFirstLine);
    for (int step = 0; step < 200 && UIGame::current; ++step) {
        if (!UIGame::current->IsSceneEnded())
            for (const std::string_view control : {"SelectAnswer", "Onbtn", "OnNextBtn"})
                if (a_driver.CanTap(control)) {
                    a_driver.Tap(control);
                    break;
                }
        a_driver.Wait(0.3f);
    }
    a_driver.Frames(3);
    EXPECT_FALSE(UIGame::current) << "the story ends";
}

}  // namespace seoga
