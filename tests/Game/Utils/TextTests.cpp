/*
 * Pins down the colour, text and enumeration helpers by input and expected output, often as tables
 * whose rows hold the edge cases. The colour tests cover channel replacement and hex conversion in
 * both directions; the text tests cover spacing, cutting at markers, identifier clean-up and asset
 * paths. Only the sprite test uses the engine fixture, because it creates a game object and reads
 * the log.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Utils/Extensions/Text.h"
#include "Support/EngineTest.h"

namespace {

using engine::Color;
using engine::Rgba8;
using namespace Game::Extensions;

// EXPECT_FLOAT_EQ allows a difference of a few units in the last place, so channels computed as
// byte / 255 need not be equal bit for bit.
void ExpectColor(Color expected, Color actual) {
    EXPECT_FLOAT_EQ(expected.r, actual.r);
    EXPECT_FLOAT_EQ(expected.g, actual.g);
    EXPECT_FLOAT_EQ(expected.b, actual.b);
    EXPECT_FLOAT_EQ(expected.a, actual.a);
}

// ---- Colours ----

TEST(ColorTextTest, ChannelReplacementKeepsTheOthers) {
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    ExpectColor({0.9f, 0.2f, 0.3f, 0.4f}, R(c, 0.9f));
    ExpectColor({0.1f, 0.9f, 0.3f, 0.4f}, G(c, 0.9f));
    ExpectColor({0.1f, 0.2f, 0.9f, 0.4f}, B(c, 0.9f));
    ExpectColor({0.1f, 0.2f, 0.3f, 0.9f}, A(c, 0.9f));
}

TEST(ColorTextTest, HexDigits) {
    // A character that is no hex digit gives 15, the same as F, and not an error; the last five
    // rows hold such characters.
    const std::pair<char, int> cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15},
                                          {'G', 15}, {'g', 15}, {'#', 15}, {' ', 15}, {'\0', 15}};
    for (auto [c, value] : cases) EXPECT_EQ(value, HexToInt(c)) << "'" << c << "'";
}

TEST(ColorTextTest, ToHexWritesUpperCaseChannelsInOrder) {
    // Each channel takes two digits in the order r, g, b, a: 255 is FF, 0 is 00, 16 is 10 and 128
    // is 80. Small values keep their leading zero, as 10 gives 0A.
    EXPECT_EQ("FF001080", ToHex(Rgba8{255, 0, 16, 128}));
    EXPECT_EQ("FF0010", ToHexNoAlpha(Rgba8{255, 0, 16, 128}));
    EXPECT_EQ("00000000", ToHex(Rgba8{}));
    EXPECT_EQ("0A0B0C0D", ToHex(Rgba8{10, 11, 12, 13}));
}

TEST(ColorTextTest, HexToColorReadsSevenOrNineCharacters) {
    ExpectColor({1.0f, 128.0f / 255.0f, 0.0f, 1.0f}, HexToColor("#FF8000"));
    ExpectColor({1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f}, HexToColor("#FF800080"));
    // The first character is skipped whatever it is, the case does not matter, G counts as 15.
    ExpectColor({1.0f, 128.0f / 255.0f, 0.0f, 1.0f}, HexToColor("xff8000"));
    // GG is 15 * 16 + 15 = 255, G0 is 15 * 16 = 240 and 0G is 15, which gives the four channels in
    // turn.
    ExpectColor({0xFF / 255.0f, 0xF0 / 255.0f, 0x0F / 255.0f, 0xFF / 255.0f}, HexToColor("#GGG00GGG"));
    // Eight characters are not seven, so alpha needs a ninth.
    EXPECT_THROW(HexToColor("#FF80008"), std::out_of_range);
    // Six characters leave blue without its second digit.
    EXPECT_THROW(HexToColor("#FF800"), std::out_of_range);
    EXPECT_THROW(HexToColor(""), std::out_of_range);
    // Round trip through the 8-bit form.
    EXPECT_EQ("12AB34CD", ToHex(HexToColor("#12AB34CD").ToRgba8()));
}

class SpriteAlphaTest : public testing_support::EngineTest {};

TEST_F(SpriteAlphaTest, AlphaKeepsTheColourAndANullRendererIsReported) {
    auto* renderer = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    renderer->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    Alpha(renderer, 0.25f);
    ExpectColor({0.2f, 0.4f, 0.6f, 0.25f}, renderer->color);

    // The capture has to exist before the call whose message it collects. Reaching the check also
    // shows that the null call returned normally.
    engine::LogCapture log;
    Alpha(nullptr, 0.5f);
    EXPECT_TRUE(log.Contains("Alpha", engine::LogLevel::Error));
}

// ---- Text ----

struct TextCase {
    std::string input;
    std::string expected;
};

// A space goes before an upper-case letter unless the letter starts the text or already follows a
// space. "ABC" is therefore split at each letter, while the digit in "Level2Boss" gets no space
// before it.
TEST(TextTest, AddSpacesToSentence) {
    const TextCase cases[] = {
        {"", ""},
        {"HelloWorld", "Hello World"},
        {"ABC", "A B C"},
        {"Hello World", "Hello World"},
        {"helloWorld", "hello World"},
        {"A", "A"},
        {" Lead", " Lead"},
        {"Level2Boss", "Level2 Boss"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.expected, AddSpacesToSentence(c.input)) << c.input;
}

TEST(TextTest, BetweenBeforeAfter) {
    // Between runs from the first start marker to the last end marker. It gives empty text when
    // either is missing or when the end marker comes first.
    EXPECT_EQ("b", Between("a[b]c", "[", "]"));
    EXPECT_EQ("", Between("a]b[c", "[", "]"));
    EXPECT_EQ("b]c[d", Between("a[b]c[d]e", "[", "]")) << "first start, last end";
    EXPECT_EQ("", Between("a[]c", "[", "]"));
    EXPECT_EQ("", Between("a[bc", "[", "]"));
    EXPECT_EQ("", Between("abc]", "[", "]"));
    // The last "<" is at index 1, inside the "<<" that ends at index 2, so the end lies before the
    // content would begin.
    EXPECT_EQ("", Between("<<x", "<<", "<")) << "markers that overlap";
    EXPECT_EQ("y", Between("<<y>>", "<<", ">>"));

    // Before cuts at the first marker and After, below, behind the last, so "file.tar.gz" gives
    // "file" and "gz". Without the marker both give empty text, not the whole input.
    EXPECT_EQ("file", Before("file.tar.gz", "."));
    EXPECT_EQ("", Before("file", "."));
    EXPECT_EQ("", Before(".hidden", "."));

    EXPECT_EQ("txt", After("file.txt", "."));
    EXPECT_EQ("gz", After("file.tar.gz", "."));
    EXPECT_EQ("", After("file.", "."));
    EXPECT_EQ("", After("file", "."));
    EXPECT_EQ("c", After("a::b::c", "::"));
}

TEST(TextTest, RemoveSpecialCharactersAndFirstCharToUpper) {
    // ASCII letters, digits and underscores stay; then a leading letter is raised, while a leading
    // digit or underscore gets another underscore in front. "Ünïcode-name" first becomes
    // "ncodename" and then "Ncodename".
    const TextCase removals[] = {
        {"9 lives!", "_9lives"},
        {"hello world", "Helloworld"},
        {"_under_score", "__under_score"},
        {"Ünïcode-name", "Ncodename"},
        {"!!!", ""},
        {"", ""},
    };
    for (const TextCase& c : removals) EXPECT_EQ(c.expected, RemoveSpecialCharacters(c.input)) << c.input;

    // This function alone removes nothing: the space in " x" stays and gets an underscore in
    // front, as a digit does.
    const TextCase uppers[] = {
        {"", ""}, {"word", "Word"}, {"Word", "Word"}, {"1st", "_1st"}, {" x", "_ x"}, {"z", "Z"},
    };
    for (const TextCase& c : uppers) EXPECT_EQ(c.expected, FirstCharToUpper(c.input)) << c.input;
}

TEST(TextTest, IsNoneIsExact) {
    // Each accepted spelling counts only as written: "none" passes but "NONE" does not, and
    // "None/None" passes but "None/none" does not.
    for (const char* none : {"", "None", "none", "<default>", "None/None"}) EXPECT_TRUE(IsNone(none)) << none;
    for (const char* some : {"NONE", "None ", " none", "None/none", "default", "x"}) EXPECT_FALSE(IsNone(some)) << some;
}

TEST(TextTest, FixAssetsPathLeavesSingleForwardSlashes) {
    // Backslashes count as slashes, and pairs of slashes are merged in one pass from the left. The
    // pass is not repeated: three slashes become one plus the unpaired third, and four become two.
    const TextCase cases[] = {
        {"Assets\\Levels//Level1.json", "Assets/Levels/Level1.json"},
        {"a\\\\b", "a/b"},
        {"a\\/b", "a/b"},
        {"a///b", "a//b"},
        {"a////b", "a//b"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.expected, FixAssetsPath(c.input)) << c.input;
}

TEST(TextTest, RandomLettersAreUpperCaseAndVary) {
    std::set<char> seen;
    // With uniform draws a given letter stays unseen with a chance of (25/26)^2000, below 1e-33,
    // so a count under 26 points to the generator and not to bad luck.
    for (int i = 0; i < 2000; ++i) {
        const char letter = GetRandomLetter();
        ASSERT_GE(letter, 'A');
        ASSERT_LE(letter, 'Z');
        seen.insert(letter);
    }
    EXPECT_EQ(26u, seen.size());
}

// ---- Enumeration names ----

enum class Fruit { Apple = 3, Pear = 1, Plum = 7 };
// The macro has to stand in the enum's own namespace. Its list gives the order in which GetNames
// reports, so Apple (3) comes before Pear (1).
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear, Plum)

TEST(EnumNameTest, NamesInDeclarationOrder) {
    EXPECT_EQ("Pear", GetName(Fruit::Pear));
    // No enumerator has the value 2, so its name is empty; GetNames uses its argument only for the
    // type and still lists all three.
    EXPECT_EQ("", GetName(static_cast<Fruit>(2)));
    EXPECT_EQ((std::vector<std::string_view>{"Apple", "Pear", "Plum"}), GetNames(static_cast<Fruit>(2)));
}

} // namespace
