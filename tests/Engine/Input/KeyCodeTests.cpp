/*
 * Pins the two-way mapping between key codes and their names: ToString gives an enumerator's
 * spelling and KeyCodeFromString turns it back. The first test walks each value below
 * KeyCodeCount, so a code added without a name fails there. The others fix sample spellings and
 * inputs that must not match.
 */
#include <gtest/gtest.h>

#include "Engine/Input/KeyCode.h"

namespace engine {
namespace {

TEST(KeyCode, EveryCodeRoundTripsThroughItsName) {
    for (std::size_t i = 0; i < KeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        const auto name = ToString(key);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(KeyCodeFromString(name), key) << name;
    }
}

TEST(KeyCode, NamesAreTheEnumeratorsAsWritten) {
    const std::pair<KeyCode, std::string_view> cases[] = {
        {KeyCode::None, "None"},
        {KeyCode::A, "A"},
        {KeyCode::Z, "Z"},
        {KeyCode::Alpha0, "Alpha0"},
        {KeyCode::Alpha9, "Alpha9"},
        {KeyCode::Space, "Space"},
        {KeyCode::BackQuote, "BackQuote"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::RightControl, "RightControl"},
        {KeyCode::F1, "F1"},
        {KeyCode::F12, "F12"},
        {KeyCode::Mouse0, "Mouse0"},
        {KeyCode::Mouse2, "Mouse2"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(ToString(key), name);
}

TEST(KeyCode, UnknownNamesAreRejected) {
    // Matching is exact: wrong case, a trailing space or a number past the last key makes a name
    // unknown.
    for (std::string_view name : {"", "space", "leftarrow", "Mouse3", "F13", "A ", "Alpha10"})
        EXPECT_FALSE(KeyCodeFromString(name).has_value()) << "'" << name << "'";
    // KeyCodeCount itself is one past the last code, so its name is empty.
    EXPECT_TRUE(ToString(static_cast<KeyCode>(KeyCodeCount)).empty());
}

} // namespace
} // namespace engine
