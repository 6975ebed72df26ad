/*
 * Reads the driver's script language, one command per line. RunScript feeds the lines to RunLine,
 * which splits off the command, gathers the rest in Arguments and calls the matching Driver
 * method. A bad argument or an unknown command throws the same DriveError as a step that fails in
 * the app, so RunScript reports them all in one place, with the line's number and a dump.
 */
#include <charconv>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "platform/Http.h"
#include "platform/QuitSignals.h"

namespace seoga {
namespace {

/// The words of a line after its command. A word in double quotes may hold spaces, and is never a number.
class Arguments {
public:
    // Skipping the spaces first lets the loop end at trailing ones without adding an empty word.
    // The quote is looked for before the word is read, because reading strips it.
    explicit Arguments(std::istream& a_line) {
        for (std::string word; a_line >> std::ws, !a_line.eof();) {
            const bool quoted = a_line.peek() == '"';
            a_line >> std::quoted(word);
            m_ltWords.push_back({word, quoted});
        }
    }

    std::size_t Count() const { return m_ltWords.size(); }

    // The whole word must be a number, so "12px" is none. The limit keeps later conversions to int
    // in range, and the negated comparison also turns away NaN, which from_chars accepts.
    std::optional<float> TryNumber(std::size_t a_nIndex) const {
        constexpr float kLargest = 1e7f;
        if (a_nIndex >= Count() || m_ltWords[a_nIndex].bQuoted) return std::nullopt;
        const std::string_view word = m_ltWords[a_nIndex].strText;
        float number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        if (error != std::errc() || end != word.end() || !(std::abs(number) <= kLargest)) return std::nullopt;
        return number;
    }

    float Number(std::size_t a_nIndex) const {
        if (const std::optional<float> number = TryNumber(a_nIndex)) return *number;
        throw DriveError("a number is missing");
    }

    Vec2 Position(std::size_t a_nIndex) const { return {Number(a_nIndex), Number(a_nIndex + 1)}; }

    /// The first words, by default all, with a space between each two.
    std::string Joined(std::optional<std::size_t> a_nCount = std::nullopt) const {
        // The first word is taken whatever the count says, so a count must lie between 1 and
        // Count().
        if (m_ltWords.empty()) throw DriveError("a word is missing");
        std::string text = m_ltWords.front().strText;
        for (std::size_t i = 1; i < a_nCount.value_or(Count()); ++i) text += " " + m_ltWords[i].strText;
        return text;
    }

private:
    struct Word {
        std::string strText;
        bool bQuoted;
    };
    std::vector<Word> m_ltWords;
};

// A last word that is a number picks among controls of one name, except when two numbers make a
// position. `tap 120 340` taps that point, `tap OK 2` the second "OK", and `tap 5` a control named
// "5". In `tap Level "2"` the quotes keep the 2 in the name "Level 2".
void RunTap(Driver& a_driver, const Arguments& a_arguments) {
    const std::size_t count = a_arguments.Count();
    const std::optional<float> last = count > 1 ? a_arguments.TryNumber(count - 1) : std::nullopt;
    if (!last)
        a_driver.Tap(a_arguments.Joined());
    else if (count == 2 && a_arguments.TryNumber(0))
        a_driver.Tap(a_arguments.Position(0));
    else
        a_driver.Tap(a_arguments.Joined(count - 1), int(*last));
}

}  // namespace

void Driver::RunLine(std::string_view a_strLine, std::ostream& a_output) {
    std::istringstream line{std::string(a_strLine)};
    std::string command;
    // Blank lines and comments do nothing, but RunScript still counts them.
    if (!(line >> command) || command.starts_with('#')) return;
    const Arguments arguments(line);

    if (command == "tap") return RunTap(*this, arguments);
    if (command == "drag") return Drag(arguments.Position(0), arguments.Position(2));
    if (command == "type") return Type(arguments.Joined());
    if (command == "back") return Back();
    if (command == "close") return Close();
    if (command == "wait") return Wait(arguments.Number(0));
    if (command == "until") return Until(arguments.Joined());
    if (command == "shot") return Shot(arguments.Joined());
    // The classes and restarts add up over the driver's life, so a second monkey line reports the
    // first one's too.
    if (command == "monkey") {
        Monkey(int(arguments.Number(0)));
        a_output << "reached: " << fmt::format("{}", fmt::join(Reached(), " ")) << "\nrestarts: " << Restarts() << "\n"
                 << std::flush;
        return;
    }
    // Any other word after `offline` falls through to the error for an unknown command.
    if (command == "offline" && (arguments.Joined() == "on" || arguments.Joined() == "off"))
        return Network::SetOffline(arguments.Joined() == "on");
    if (command != "dump") throw DriveError("no such command");
    a_output << Dump() << std::flush;
}

// Catches only DriveError; other exceptions pass to the caller. The signal is looked at before
// each line, so a script that is asked to quit ends early and still counts as passed.
bool Driver::RunScript(std::istream& a_script, std::ostream& a_output) {
    int number = 0;
    for (std::string line; !QuitSignals::Came() && std::getline(a_script, line);) {
        ++number;
        try {
            RunLine(line, a_output);
        } catch (const DriveError& failure) {
            // What fails once the process has been asked to quit fails because the app has quit.
            if (QuitSignals::Came()) break;
            a_output << "line " << number << ": " << line << ": " << failure.what() << "\n" << Dump() << std::flush;
            return false;
        }
        if (m_bClosed) break;
    }
    return true;
}

}  // namespace seoga
