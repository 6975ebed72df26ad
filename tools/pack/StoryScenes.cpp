/*
 * Checks that a story scene can be followed from line to line. CheckStoryScene passes over the
 * rows twice: the first pass checks the lists and gathers the line numbers, and the second checks
 * the gotos, which may lead forward and so need all the lines. In between it makes sure that the
 * numbers have no gap. The first breach ends in Fail.
 */
#include "pack/StoryScenes.h"

#include <algorithm>
#include <map>

#include <re2/re2.h>

#include "common/Text.h"
#include "pack/Csv.h"

namespace seoga::pack {
namespace {

/// Columns by their place, from A at 0.
enum Column {
    kLine = 1,
    kTalkType = 2,
    kFaces = 6,
    kActors = 7,
    kGoto = 12,
    kFirstAnswer = 16,
    kFirstAnswerGoto = 20,
    // A count, not a column: the answers stand in Q to T and their gotos in U to X.
    kAnswerCount = 4,
};
constexpr int kEndOfScene = 99999;

std::string_view Cell(const CsvRow& a_row, int a_nColumn) {
    // A row that ends early reads as if its missing cells were empty.
    return a_nColumn < std::ssize(a_row.ltCells) ? std::string_view(a_row.ltCells[a_nColumn]) : std::string_view();
}

std::string ColumnName(int a_nColumn) {
    constexpr int kLetters = 26;
    if (a_nColumn < kLetters) return std::string(1, char('A' + a_nColumn));
    // 26 gives "AA" and 27 "AB"; two letters suffice up to 701, "ZZ".
    return {char('A' + a_nColumn / kLetters - 1), char('A' + a_nColumn % kLetters)};
}

void CheckActorLists(const CsvRow& a_row) {
    for (const int column : {int(kFaces), int(kActors)}) {
        const std::string_view list = Cell(a_row, column);
        // The last entry ends at the list's size, so start then passes it and the loop stops.
        // Empty entries are let through, as in "12,,7".
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            const std::string_view entry = list.substr(start, comma - start);
            if (!entry.empty() && !ParseExactly<int>(entry))
                Fail(a_row.place, "column {} must be whole numbers separated by commas", ColumnName(column));
            start = comma + 1;
        }
    }
}

bool IsChoice(const CsvRow& a_row) {
    const std::string_view type = Cell(a_row, kTalkType);
    return !type.empty() && type != "0";
}

void CheckGoto(const CsvRow& a_row, int a_nColumn, const std::map<int, Place>& a_lines) {
    const std::string_view cell = Cell(a_row, a_nColumn);
    const std::optional<int> number = ParseExactly<int>(cell);
    if (!cell.empty() && !number) Fail(a_row.place, "column {} must be a line's number", ColumnName(a_nColumn));
    // An empty cell, 0 and negative numbers count as no goto and pass.
    const int target = number.value_or(0);
    if (target > 0 && target != kEndOfScene && !a_lines.contains(target))
        Fail(a_row.place, "column {} leads to line {}, which the scene lacks; 99999 ends it", ColumnName(a_nColumn),
             target);
}

}  // namespace

bool IsStoryScene(const Sheet& a_sheet) {
    // Numbers have no leading zero, so "a-10" is a scene but "a-0" and "a-01" are not.
    return RE2::FullMatch(a_sheet.strName, R"(p-1|[a-e]-[1-9]\d*|s-[1-9]\d*)");
}

void CheckStoryScene(const Sheet& a_sheet) {
    if (!IsStoryScene(a_sheet)) return;
    std::map<int, Place> lines;
    for (const CsvRow& row : a_sheet.ltRows) {
        CheckActorLists(row);
        // An empty cell or one that is not a number becomes 0 and fails the next test.
        const int line = ParseExactly<int>(Cell(row, kLine)).value_or(0);
        if (line < 1) Fail(row.place, "lines are numbered from 1");
        if (const auto [first, isNew] = lines.emplace(line, row.place); !isNew)
            Fail(row.place, "line {} is numbered already at {}", line, first->second.Text());
    }
    for (int expected = 1; const auto& [line, place] : lines)
        if (line != expected++) Fail(place, "line {} follows a gap: lines are numbered 1, 2, 3 and so on", line);

    for (const CsvRow& row : a_sheet.ltRows) {
        CheckGoto(row, kGoto, lines);
        // The goto of an answer counts only when the row is a choice and the answer has a text.
        if (IsChoice(row))
            for (int answer = 0; answer < kAnswerCount; ++answer)
                if (!Cell(row, kFirstAnswer + answer).empty()) CheckGoto(row, kFirstAnswerGoto + answer, lines);
    }
}

}  // namespace seoga::pack
