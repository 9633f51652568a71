// Writes the identifier tables (one C++ header per table) from the database files, so that the
// tables and the databases they come from cannot drift apart. Run by the build:
//     ar_tables_generator <output folder> <database file>...
// Any problem in a database file fails the run with the file, the JSON path and what was wrong;
// nothing is written then. Headers whose text is unchanged are left alone.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Arvix/Events/EventsTypes.h"
#include "Arvix/Tags/TagsTypes.h"
#include "Arvix/Types/ArCodeGenerator.h"
#include "Arvix/Types/ArDatabase.h"
#include "Arvix/Types/TypesTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace {

using Arvix::Types::ArCodeGenerator;
using Arvix::Types::ArDatabase;
using Arvix::Types::ArGenerationData;

// Reads one database file, adding its problems to `errors`; null when it cannot be read at all.
std::unique_ptr<ArDatabase> ReadDatabase(const std::filesystem::path& path, std::vector<std::string>& errors) {
    const std::string source = path.string();
    std::string error;
    auto json = engine::ParseJsonFile(path, error);
    if (!json) {
        errors.push_back(error);
        return nullptr;
    }
    const auto* object = json->if_object();
    const auto* kind = object ? object->if_contains("kind") : nullptr;
    const auto* className = object ? object->if_contains("class") : nullptr;
    const auto* data = object ? object->if_contains("data") : nullptr;
    if (!kind || !kind->is_string() || kind->get_string() != "asset") {
        errors.push_back(fmt::format("{}: kind: a database file is an asset (\"kind\": \"asset\")", source));
        return nullptr;
    }
    if (!className || !className->is_string()) {
        errors.push_back(fmt::format("{}: class: must name the database class", source));
        return nullptr;
    }
    if (!data) {
        errors.push_back(fmt::format("{}: data: missing", source));
        return nullptr;
    }

    // A misspelt member would silently leave a name or an id empty: count it as an error here.
    std::vector<std::string> unknown;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        constexpr std::string_view ignored = "unknown member ignored";
        if (level == engine::LogLevel::Debug && line.ends_with(ignored))
            unknown.push_back(std::string(line.substr(0, line.size() - ignored.size())) + "unknown member");
    });
    engine::ReadContext context(source);
    context.logErrors = false;
    std::unique_ptr<ArDatabase> database;
    {
        engine::JsonFieldScope scope(context, "data");
        database = engine::TypeRegistry::Global().CreateFromJson<ArDatabase>(std::string_view(className->get_string()),
                                                                             *data, context, &error);
    }
    engine::Log::RemoveSink(sink);
    if (!database) {
        errors.push_back(fmt::format("{}: class: {}", source, error));
        return nullptr;
    }
    for (const auto& problem : context.errors)
        errors.push_back(fmt::format("{}: {}: {}", problem.source, problem.path, problem.message));
    for (auto& line : unknown) errors.push_back(std::move(line));
    // Kept despite its problems, so that the tables' own checks can report theirs too.
    return database;
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream current;
            current << in.rdbuf();
            if (current.str() == text) return true;
        }
    }
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    return !code;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <database file>...\n",
                     argc > 0 ? argv[0] : "ar_tables_generator");
        return 2;
    }
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetDebugEnabled(true);
    Arvix::Types::RegisterTypesTypes();
    Arvix::Events::RegisterEventsTypes();
    Arvix::Tags::RegisterTagsTypes();

    const std::filesystem::path output = argv[1];
    std::vector<std::string> errors;
    std::vector<ArGenerationData> tables;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> sourceOf;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        auto database = ReadDatabase(path, errors);
        if (!database) continue;
        for (auto& table : database->GetGenerationData()) {
            if (auto [it, added] = sourceOf.emplace(table.FileName, path.string()); !added) {
                errors.push_back(
                    fmt::format("{}: table {} is also generated from {}", path.string(), table.FileName, it->second));
                continue;
            }
            if (auto text = ArCodeGenerator::WriteTable(table, path.string(), errors))
                texts.emplace(table.FileName, std::move(*text));
            tables.push_back(std::move(table));
        }
    }
    if (!errors.empty()) {
        for (const auto& error : errors) std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }

    std::error_code code;
    std::filesystem::create_directories(output, code);
    texts.emplace(std::string(ArCodeGenerator::IndexFileName), ArCodeGenerator::WriteIndex(tables));
    for (const auto& [name, text] : texts) {
        const std::filesystem::path path = output / (name + ".h");
        if (!WriteIfChanged(path, text)) {
            std::fprintf(stderr, "error: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
