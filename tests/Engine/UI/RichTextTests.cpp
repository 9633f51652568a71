/*
 * Checks how markup is cut into lines and into runs that share a size and colour, starting from
 * size 10 and white. One test flattens the result with Describe to compare it as a single string;
 * the other reads the colour of each run.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Engine/UI/RichText.h"

namespace {

using engine::Color;

// "text:size" per run, runs joined by '|', lines by '/'.
std::string Describe(const std::vector<engine::TextLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "/";
        for (std::size_t j = 0; j < lines[i].runs.size(); ++j) {
            if (j) out += "|";
            out += fmt::format("{}:{}", lines[i].runs[j].text, lines[i].runs[j].size);
        }
    }
    return out;
}

TEST(RichText, SizeTagsNestAndAnythingUnderstoodNotIsKeptAsText) {
    struct Case {
        const char* markup;
        const char* expected;
    };
    // A percentage is taken of the base size, not of the enclosing tag: 50% inside size=20 gives
    // 5, not 10. A tag left open carries on over a line break.
    const Case cases[] = {
        {"LEVEL 3 <size=60%>PAUSED</size>", "LEVEL 3 :10|PAUSED:6"},
        {"a<size=20>b<size=50%>c</size>d</size>e", "a:10|b:20|c:5|d:20|e:10"},
        {"unclosed <size=200%>big", "unclosed :10|big:20"},
        {"one\ntwo<size=50%>\nthree", "one:10/two:10/three:5"},
        {"x</size>y", "x</size>y:10"},
        {"<b>bold</b>", "<b>bold</b>:10"},
        {"<size=-5%>n", "<size=-5%>n:10"},
        {"<size=big>n", "<size=big>n:10"},
        {"a < b <size=50%>c", "a < b :10|c:5"},
        {"1 <2> 3", "1 <2> 3:10"},
        {"open <", "open <:10"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(engine::ParseRichText(c.markup, 10.0f, Color::white)), c.expected) << c.markup;
}

TEST(RichText, ColourTagsTakeHexAndNamesAndRestoreTheBaseColour) {
    const auto lines =
        engine::ParseRichText("a<color=#FF000080>b<color=blue>c</color>d</color>e<color=#12>f", 10.0f, Color::white);
    ASSERT_EQ(lines.size(), 1u);
    const auto& runs = lines[0].runs;
    // The malformed tag starts no run of its own, so its text joins the "e" before it.
    ASSERT_EQ(runs.size(), 5u) << Describe(lines);
    EXPECT_EQ(runs[0].color, Color::white);
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(runs[2].color, Color::blue);
    // Closing the inner tag goes back to the enclosing colour, not to the base.
    EXPECT_EQ(runs[3].color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(runs[4].text, "e<color=#12>f") << "a malformed colour is text";
    EXPECT_EQ(runs[4].color, Color::white);
}

} // namespace
