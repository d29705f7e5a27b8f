// One rule of blanks around a number, whatever route brings its text: a box
// or a cell, a paste into one, and the import's and the clipboard's reader.
#include <gtest/gtest.h>

#include "app/NumberEntry.h"
#include "project/ProfileClipboard.h"

namespace vemora {
namespace {

TEST(NumberEntry, EveryRouteIgnoresTheSameBlanksAroundANumber)
{
    for (const auto& [text, number] : {std::pair{" 42\r\n", 42.0f},
                                       {"5\u00a0", 5.0f},
                                       {"\t7", 7.0f},
                                       {"\u3000-8\u2029", -8.0f}}) {
        const QString typed = QString::fromUtf8(text);
        float inBox = 0;
        float read = 0;
        EXPECT_EQ(ReadNumberText(typed, inBox), NumberReading::Read) << text;
        EXPECT_EQ(ReadNumber(text, read), NumberReading::Read) << text;
        EXPECT_EQ(inBox, number) << text;
        EXPECT_EQ(read, number) << text;
        EXPECT_EQ(ReadPastedNumber(typed).reading, PastedNumber::Reading::Number) << text;
    }
    ClipboardProfileTable table;
    ASSERT_EQ(ParseClipboardProfile(" 42\t5\u00a0\r\n", table).status, ClipboardProfileStatus::Ok);
    EXPECT_EQ(table[0].values[0], 42.0f);
    EXPECT_EQ(table[0].values[1], 5.0f);

    const std::string quoted = "\"1e39\" is too large for the project file";
    EXPECT_EQ(TooLargeReason("\t1e39\u00a0\r\n"), quoted);
    EXPECT_EQ(TooLargeText(QString::fromUtf8(" 1e39\u00a0")).toStdString(), quoted);
    float kept = 3;
    EXPECT_EQ(ReadNumber("4\u00a02", kept), NumberReading::NotANumber); // only around it
}

} // namespace
} // namespace vemora
