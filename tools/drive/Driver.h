#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace seoga {

/// A step that could not be done.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Uses the running Engine as a person does, through pointer and key events, on the virtual clock. Positions are
/// design pixels from the top left. A step that fails throws DriveError. After the app quits, time no longer passes.
class Driver {
public:
    /// The class names on the two stacks, the top first.
    struct Stacks {
        std::vector<std::string> ltViews;
        std::vector<std::string> ltPopups;
    };

    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr float kPatienceSeconds = 60;

    explicit Driver(std::uint32_t a_nSeed = 1) : m_random(a_nSeed) {}

    /// Tells the driver how to read the app's stacks.
    std::function<Stacks()> cbReadStacks;
    /// Starts the app again after the monkey has quit it; without it the monkey stops there.
    std::function<void()> cbRestart;
    /// Runs before each frame, for a test that acts on the app while an answer is on its way.
    std::function<void()> cbBeforeFrame;
    /// While on, no frame runs until the workers and transfers are done. Off for a test that holds an answer back.
    bool bWaitsForWork = true;

    void Frames(int a_nCount = 1);
    void Wait(float a_fSeconds);
    /// Until a screen or popup of that class is on top of its stack, or a visible text holds the name.
    void Until(std::string_view a_strName);
    void Until(const std::function<bool()>& a_condition, std::string_view a_strWhat = "the condition");

    /// Until that screen is on top, then the back key until no popup covers it (the day's notices of a start).
    void CloseThePopupsOver(std::string_view a_strView);

    /// The n-th control, from 1, of those that answer to the name and can be tapped.
    void Tap(std::string_view a_strName, int a_nNumber = 1);
    /// The same once it can be tapped, and a moment later, so that a popup that is opening has settled.
    void TapWhenReady(std::string_view a_strName, int a_nNumber = 1);
    void Tap(Vec2 a_vtPosition);
    void Drag(Vec2 a_vtFrom, Vec2 a_vtTo);
    /// The parts of a tap or a drag; each takes a frame.
    void Press(Vec2 a_vtPosition);
    void MoveTo(Vec2 a_vtPosition);
    void Release();
    void Type(std::string a_strText);
    void PressKey(InputEvent::Key a_key);
    void Back() { PressKey(InputEvent::Key::Back); }
    /// The window's close button, in the frame that runs at once: no work is waited for, as a person does not wait.
    void Close();
    /// Random steps, restarting the app when one quits it, but not when the process was asked to quit. Throws when the
    /// stacks stay as they are for so long that the app seems to hold the monkey in a state it cannot leave.
    void Monkey(int a_nCount);
    /// The classes that have been on the stacks during the monkey's steps, and how often it started the app again.
    const std::set<std::string>& Reached() const { return m_reached; }
    int Restarts() const { return m_nRestarts; }

    bool IsOnTop(std::string_view a_strClass) const;
    bool Sees(std::string_view a_strText) const;
    bool CanTap(std::string_view a_strName, int a_nNumber = 1) const;
    /// Both stacks, the visible texts and the controls that can be tapped.
    std::string Dump() const;
    void Shot(const std::filesystem::path& a_file) const;

    /// One line of a script; tools/drive/README.md lists them. What `dump` prints goes to the output.
    void RunLine(std::string_view a_strLine, std::ostream& a_output);
    /// Stops at a line that fails, printing its number and a dump, and gives false. Stops with true after `close`
    /// and once the process has been asked to quit.
    bool RunScript(std::istream& a_script, std::ostream& a_output);

private:
    /// True when no work is left, or when the process has been asked to quit.
    bool WaitForWork() const;
    void PostPointer(InputEvent::Type a_type, Vec2 a_vtPosition);
    void DoSomethingRandom();
    Stacks ReadStacks() const { return cbReadStacks ? cbReadStacks() : Stacks(); }

    std::mt19937 m_random;
    std::set<std::string> m_reached;
    int m_nRestarts = 0;
    bool m_bClosed = false;
    Vec2 m_vtPointer{};
};

}  // namespace seoga
