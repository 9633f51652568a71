#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arvix/Types/ArGenerationData.h"

namespace Arvix::Types {

// Writes the C++ identifier tables from generation records: one header per record holding a class
// named after FileName in namespace Arvix::Generated, with one static identifier per row in row
// order, built from the row's id and path text.
class ArCodeGenerator {
public:
    ArCodeGenerator() = delete;

    static constexpr std::string_view Namespace = "Arvix::Generated";

    // The field a path text names: each "/" becomes "__", each space and full stop "_", and a
    // result that begins with a digit gets a "_" in front ("0.17.0/Level 1" -> "_0_17_0__Level_1").
    static std::string FieldName(std::string_view path);
    // The project's one rule for names C++ reserves: a leading underscore before a capital moves to
    // the end, then each double underscore becomes "_x_" ("Game__Player_Death" -> "Game_x_Player_Death").
    static std::string CppName(std::string_view name);

    // The header text of one table, or nothing with every problem in `errors`, each naming `source`
    // (the database file; the header names only its file name) and the row: a row whose id is not
    // GUID text, a path that gives no C++ name, two rows that give the same field.
    static std::optional<std::string> WriteTable(const ArGenerationData& table, std::string_view source,
                                                 std::vector<std::string>& errors);

    // A header listing every row of the given tables (table, field, identifier), in order, so that
    // checks can walk the generated fields.
    static std::string WriteIndex(const std::vector<ArGenerationData>& tables);
    static constexpr std::string_view IndexFileName = "ArTablesIndex";
};

} // namespace Arvix::Types
