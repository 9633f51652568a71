/*
 * Checks how a scene path becomes a C++ field name and how rows of ids and paths become generated
 * source. A path first turns into a raw field name, then the reserved name rule turns that into
 * the name written out. WriteTable gives the text on success; for a row it refuses it gives
 * nothing and adds the reason to the errors list, starting with the source name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arvix/Types/ArCodeGenerator.h"
#include "Arvix/Types/ArScene.h"

namespace {

using Arvix::Types::ArCodeGenerator;
using Arvix::Types::ArGenerationData;
using testing::HasSubstr;

constexpr const char* kId = "3f2a9c1e-7b4d-4e8f-9a6b-1c2d3e4f5a6b";
constexpr const char* kOtherId = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

TEST(ArCodeGeneratorTest, FieldNamesFollowThePathAndThenTheReservedNameRule) {
    struct Case {
        const char* path;
        const char* field;
        const char* cppName;
    };
    // A slash becomes two underscores, a dot or a space becomes one, and a leading digit gets an
    // underscore in front. So "0.17.0/Level 10" gives _0_17_0__Level_10, whose double underscore
    // then becomes _x_. The first underscore stays because a digit follows it.
    const Case cases[] = {
        {"0.17.0/Level 10", "_0_17_0__Level_10", "_0_17_0_x_Level_10"},
        {"0.17.0", "_0_17_0", "_0_17_0"},
        {"Bosses/Boss_1", "Bosses__Boss_1", "Bosses_x_Boss_1"},
        {"Pop Ups/Sub Level Loading", "Pop_Ups__Sub_Level_Loading", "Pop_Ups_x_Sub_Level_Loading"},
        {"Screens/Levels Map/Play", "Screens__Levels_Map__Play", "Screens_x_Levels_Map_x_Play"},
        {"General", "General", "General"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ArCodeGenerator::FieldName(c.path), c.field);
        EXPECT_EQ(ArCodeGenerator::CppName(c.field), c.cppName);
    }
}

TEST(ArCodeGeneratorTest, ReservedNamesAreRenamedByTheOneRule) {
    struct Case {
        const char* name;
        const char* renamed;
    };
    // An underscore before a capital moves to the end before double underscores are replaced:
    // _Client_ becomes Client__ and then Client_x_. Replacements can overlap, so a___b goes
    // through a_x__b to a_x_x_b.
    const Case cases[] = {
        {"_StartLevelDateTime", "StartLevelDateTime_"},
        {"a__b", "a_x_b"},
        {"_Client_", "Client_x_"},
        {"_Eyes", "Eyes_"},
        {"a___b", "a_x_x_b"},
        {"_lower", "_lower"},
    };
    for (const Case& c : cases) EXPECT_EQ(ArCodeGenerator::CppName(c.name), c.renamed) << c.name;
}

ArGenerationData Table(std::vector<std::pair<std::string, std::string>> rows) {
    ArGenerationData table{"ArScenes",
                           {"#include \"Arvix/Types/ArScene.h\""},
                           engine::TypeId::Of<Arvix::Types::ArScene>(),
                           {}};
    for (auto& [id, path] : rows) table.Properties[id] = path;
    return table;
}

TEST(ArCodeGeneratorTest, WritesOneStaticIdentifierPerRowInOrder) {
    std::vector<std::string> errors;
    auto text =
        ArCodeGenerator::WriteTable(Table({{kId, "General/UI"}, {kOtherId, "0.17.0/Level 1"}}), "scenes.json", errors);
    ASSERT_TRUE(text) << testing::PrintToString(errors);
    EXPECT_THAT(*text, HasSubstr("#include \"Arvix/Types/ArScene.h\"\n"));
    EXPECT_THAT(*text, HasSubstr("namespace Arvix::Generated {"));
    EXPECT_THAT(*text, HasSubstr("class ArScenes {"));
    // kOtherId sorts before kId as text, so writing the rows by id instead of in the order given
    // would fail the last check.
    const auto first = text->find(std::string("static inline const Arvix::Types::ArScene General_x_UI{\"") + kId +
                                  "\", \"General/UI\"};");
    const auto second = text->find(std::string("static inline const Arvix::Types::ArScene _0_17_0_x_Level_1{\"") +
                                   kOtherId + "\", \"0.17.0/Level 1\"};");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
}

TEST(ArCodeGeneratorTest, RefusesRowsThatCannotBecomeFields) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;
        const char* error;
    };
    // A GUID in upper case is refused. A hyphen is not replaced, so it reaches the C++ name check,
    // and "A B/C" collides with "A_B/C" because its space becomes an underscore.
    const Case cases[] = {
        {{{"", "General/UI"}}, "ArScenes row \"General/UI\": id \"\" is not a GUID"},
        {{{"3F2A9C1E-7B4D-4E8F-9A6B-1C2D3E4F5A6B", "General/UI"}}, "is not a GUID"},
        {{{kId, "General/U-I"}}, "gives the field \"General_x_U-I\", which is not a C++ name"},
        {{{kId, ""}}, "row \"\" gives the field \"\""},
        {{{kId, "A B/C"}, {kOtherId, "A_B/C"}}, "rows \"A B/C\" and \"A_B/C\" both give the field A_B_x_C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<std::string> errors;
        EXPECT_FALSE(ArCodeGenerator::WriteTable(Table(c.rows), "scenes.json", errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("scenes.json: "));
        EXPECT_THAT(errors[0], HasSubstr(c.error));
    }
}

} // namespace
