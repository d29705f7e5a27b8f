/*
 * Turns tab-separated spreadsheet text into profile rows, and writes such rows into the store's
 * nodes. SplitRows cuts the bytes into trimmed cells and rows, then ReadNumbers reads every cell
 * and looks for the end mark; each stops at the first fault with a message naming its place.
 * ApplyClipboardProfile reads a copy of the table again before it clears and fills the store, so a
 * refused table changes nothing.
 */
#include "project/ProfileClipboard.h"

#include "project/ProfileNodes.h"
#include "project/ProjectNumbers.h"
#include "project/ProjectStore.h"
#include "project/TextCodec.h"

namespace vemora {
namespace {

// The first `count` characters of UTF-8 text (a character is a byte that does
// not continue another).
std::string_view FirstCharacters(std::string_view text, int count)
{
    // Counts lead bytes and cuts just before the lead of character count+1, keeping continuation
    // bytes with their lead: "abc" with count 2 gives "ab", and a larger count gives all of it.
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == count)
            return text.substr(0, i);
    return text;
}

ClipboardProfileOutcome Refusal(ClipboardProfileStatus status, std::string_view message)
{
    return {status, std::string(message), 0, 0};
}

// Cuts the text into rows of cells; only the form is checked here.
ClipboardProfileOutcome SplitRows(std::string_view text, ClipboardProfileTable& rows)
{
    ClipboardProfileRow row;
    int column = 0;
    std::size_t cellStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A cell is stored only when its tab or line end comes, so bytes after the last line end
        // are dropped, and 100 rows followed by loose text still pass.
        if (c != '\t' && c != '\r' && c != '\n') continue;
        // A cell of a 101st row is one row too many.
        if (rows.size() == ClipboardProfileRows)
            return Refusal(ClipboardProfileStatus::NothingPasted, NothingCouldBePastedMessage);
        row.cells[static_cast<std::size_t>(column)] =
            TrimBlanks(std::string(text.substr(cellStart, i - cellStart)));
        if (c == '\t') {
            // The sixth tab starts a seventh cell and refuses the table, even when that cell would
            // be empty.
            if (++column == ClipboardProfileColumns)
                return {ClipboardProfileStatus::TooManyColumns,
                        "Row " + std::to_string(rows.size() + 1) + " of the selection " +
                            std::string(TooManyColumnsMessage),
                        static_cast<int>(rows.size()) + 1, 0};
        } else {
            // Skipping the LF keeps a CR LF from ending a second, empty row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i; // CR LF
            rows.push_back(std::move(row));
            row = ClipboardProfileRow();
            column = 0;
        }
        cellStart = i + 1;
    }
    if (rows.empty())
        return Refusal(ClipboardProfileStatus::NothingPasted, NothingCouldBePastedMessage);
    return {};
}

ClipboardProfileOutcome EndOfProfileRefusal(int row)
{
    return {ClipboardProfileStatus::EndOfProfile,
            "Row " + std::to_string(row) +
                " holds 999999 as both its elevation and its accumulated length, which a "
                "project file reads as the end of the profile.  Correct the data in the "
                "spreadsheet, copy it and paste again.",
            row, 0};
}

// Reads every cell whole; the first one that is not a number or too large,
// or the first row that holds the end mark, refuses the table. A cell keeps
// its first 30 characters, but a number longer than that keeps its shown
// form, so that the preview shows the number read and not a cut one.
ClipboardProfileOutcome ReadNumbers(ClipboardProfileTable& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < ProfileNumberColumns.size(); ++c) {
            std::string& cell = rows[r].cells[c];
            float& value = rows[r].values[c];
            // An empty cell, which includes a cell the row never reached, reads as 0.
            if (cell.empty()) {
                value = 0;
                continue;
            }
            const NumberReading reading = ReadNumber(cell, value);
            if (reading == NumberReading::Read) {
                if (FirstCharacters(cell, ClipboardCellLength) != cell) cell = ShownNumber(value);
                continue;
            }
            const int row = static_cast<int>(r) + 1;
            const int column = static_cast<int>(c) + 1;
            const std::string place = "Row " + std::to_string(row) + ", column " +
                                      std::to_string(column) + " (" +
                                      std::string(ProfileNumberColumns[c].name) + ")";
            // For example, "abc" in row 3, column 2 gives "Row 3, column 2 (Accumulated length)
            // holds "abc", which is not a number", with status NotANumber, row 3 and column 2.
            const std::string reason =
                reading == NumberReading::TooLarge
                    ? place + ": " + TooLargeReason(cell)
                    : place + " holds \"" +
                          std::string(FirstCharacters(cell, ClipboardCellLength)) +
                          "\", which is not a number";
            return {reading == NumberReading::TooLarge ? ClipboardProfileStatus::TooLarge
                                                       : ClipboardProfileStatus::NotANumber,
                    reason + ".  Correct the data in the spreadsheet, copy it and paste again.",
                    row, column};
        }
        // The mark is checked only after every cell of the row is read, so a bad cell in the same
        // row is reported first.
        if (IsEndOfProfileMark(rows[r].values[0], rows[r].values[1]))
            return EndOfProfileRefusal(static_cast<int>(r) + 1);
    }
    return {};
}

} // namespace

ClipboardProfileOutcome ApplyClipboardProfile(const ClipboardProfileTable& table,
                                              ProjectStore& store)
{
    // Checked here as well, since this takes any table, not only one that ParseClipboardProfile
    // made.
    if (table.empty() || table.size() > static_cast<std::size_t>(ClipboardProfileRows))
        return Refusal(ClipboardProfileStatus::NothingPasted, NothingCouldBePastedMessage);
    // The cells of a copy are read again, so the caller's table is left as it was and the values
    // it holds are not used.
    ClipboardProfileTable rows = table;
    const auto outcome = ReadNumbers(rows);
    if (outcome.status != ClipboardProfileStatus::Ok) return outcome;

    // Every node gets the end mark before the rows are written, so the nodes after the last row
    // end the profile; their other columns and types stay.
    for (int n = 1; n <= MaxNodes; ++n) {
        store.NodeElevation[static_cast<std::size_t>(n)] = UnusedNode;
        store.NodeAccumulatedLength[static_cast<std::size_t>(n)] = UnusedNode;
    }
    store.NodeCount = static_cast<int16_t>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Store arrays count from 1, so row 0 becomes node 1.
        const std::size_t node = r + 1;
        const auto& v = rows[r].values;
        for (std::size_t c = 0; c < ProfileNumberColumns.size(); ++c)
            ColumnOf(store, ProfileNumberColumns[c])[node] = v[c];
        store.NodeTypeCode[node] = 0;
    }
    return {};
}

ClipboardProfileOutcome ParseClipboardProfile(std::string_view text, ClipboardProfileTable& table)
{
    ClipboardProfileTable rows;
    auto outcome = SplitRows(text, rows);
    // Rows are read only when the split succeeded, and table is replaced only when both steps did.
    if (outcome.status == ClipboardProfileStatus::Ok) outcome = ReadNumbers(rows);
    if (outcome.status == ClipboardProfileStatus::Ok) table = std::move(rows);
    return outcome;
}

} // namespace vemora
