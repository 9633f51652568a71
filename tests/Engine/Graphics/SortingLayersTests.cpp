/*
 * Loads sorting layer lists from small JSON files and checks the index that each name gets. A load
 * either replaces the whole list or fails with an error and leaves the list and its generation
 * number alone. Looking up a name that is not in the list gives the index of Default and a
 * warning.
 */
#include "GraphicsTest.h"

#include <fstream>

namespace {

using engine::LogLevel;
using engine::SortingLayers;
using graphics_test::GraphicsTest;

class SortingLayerFiles : public GraphicsTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // a caller loads the path.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(SortingLayerFiles, ProjectFileListsDefaultBeforeDefaultPlusOne) {
    const auto names = SortingLayers::Names();
    const int base = SortingLayers::IndexOf("Default");
    const int above = SortingLayers::IndexOf("Default+1");
    // Stops the test on a negative index, which the cast below would turn into a huge one.
    ASSERT_GE(base, 0);
    EXPECT_EQ(names[static_cast<std::size_t>(base)], "Default");
    EXPECT_EQ(above, base + 1);
}

TEST_F(SortingLayerFiles, BadFilesAreReportedAndLeaveTheListAsItWas) {
    // Puts Top at index 2. Several of the bad lists below would move it, so the index shows if
    // part of one was applied.
    ASSERT_TRUE(SortingLayers::Load(Write("layers_good.json", R"({"layers": ["Back", "Default", "Top"]})")));
    struct Case {
        const char* name;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"not_json.json", "{\"layers\": [", "not_json.json"},
        {"no_list.json", R"({"layer": ["Default"]})", "layers: is missing"},
        {"not_a_list.json", R"({"layers": "Default"})", "layers: expected an array"},
        {"number.json", R"({"layers": ["Default", 3]})", "layers[1]"},
        {"empty_name.json", R"({"layers": ["Default", ""]})", "layers[1]"},
        {"repeated.json", R"({"layers": ["Default", "Top", "Top"]})", "layers[2]"},
        {"no_default.json", R"({"layers": ["Back", "Top"]})", "layers: must include \"Default\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Taken after the good load, so a failed load that still counted as a change would be
        // noticed.
        const std::uint32_t generation = SortingLayers::Generation();
        EXPECT_FALSE(SortingLayers::Load(Write(c.name, c.text)));
        EXPECT_TRUE(log.Contains(c.name, LogLevel::Error)) << log.Joined();
        // The message must name the faulty entry by position, counted from 0: the second Top in
        // the repeated list is layers[2].
        EXPECT_TRUE(log.Contains(c.says, LogLevel::Error)) << log.Joined();
        EXPECT_EQ(SortingLayers::Generation(), generation);
        EXPECT_EQ(SortingLayers::IndexOf("Top"), 2);
    }
    engine::LogCapture log;
    EXPECT_FALSE(SortingLayers::Load(std::filesystem::path(testing::TempDir()) / "missing_layers.json"));
    EXPECT_TRUE(log.Contains("missing_layers.json", LogLevel::Error));
}

TEST_F(SortingLayerFiles, UnknownNamesFallBackToDefaultWithOneWarningEach) {
    ASSERT_TRUE(SortingLayers::Load(Write("layers_fallback.json", R"({"layers": ["Back", "Default", "Top"]})")));
    engine::LogCapture log;
    EXPECT_EQ(SortingLayers::IndexOf("Sky"), 1);
    EXPECT_EQ(SortingLayers::IndexOf("Sky"), 1);
    EXPECT_EQ(SortingLayers::IndexOf("Ground"), 1);
    // Three lookups but two different names, so two warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << log.Joined();
}

} // namespace
