#include "Engine/Physics/PhysicsSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

namespace json = boost::json;

// Collects the problems of one read; every message names the source and the JSON path.
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    void Error(std::string_view path, std::string_view message) {
        Log::Error("{}: {}: {}", _source, path, message);
        _failed = true;
    }
    bool failed() const { return _failed; }

    void Bool(const json::object& object, std::string_view key, bool& out) {
        const json::value* value = object.if_contains(key);
        if (!value) return;
        if (!value->is_bool()) return Error(key, "expected true or false");
        out = value->as_bool();
    }

    bool Number(const json::value& value, std::string_view path, float& out) {
        double number = 0.0;
        if (value.is_double()) number = value.as_double();
        else if (value.is_int64()) number = static_cast<double>(value.as_int64());
        else if (value.is_uint64()) number = static_cast<double>(value.as_uint64());
        else {
            Error(path, "expected a number");
            return false;
        }
        if (!std::isfinite(number) || std::fabs(number) > 3.0e38) {
            Error(path, "the number is out of range");
            return false;
        }
        out = static_cast<float>(number);
        return true;
    }

    void Number(const json::object& object, std::string_view key, float& out) {
        if (const json::value* value = object.if_contains(key)) Number(*value, key, out);
    }

private:
    std::string _source;
    bool _failed = false;
};

const char* const KnownKeys[] = {"gravity",           "defaultContactOffset",    "defaultMaterial", "queriesHitTriggers",
                                 "queriesStartInColliders", "layers", "collisionMatrix"};

} // namespace

PhysicsSettings PhysicsSettings::Defaults() {
    PhysicsSettings s;
    const char* const names[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
                                 "Player", "OnlyWithPlayer", "JustNotWithPlayer", "OnlyWithEachOther",
                                 "WithNothing", "JustNotWithEachOther", "Special", "OnlyWithSpecial",
                                 "JustNotWithSpecial", "Ground", "JustWithGround"};
    for (std::size_t i = 0; i < std::size(names); ++i) s.layerNames[i] = names[i];
    s.collisionMasks.fill(0xffffffffu);
    return s;
}

std::optional<PhysicsSettings> PhysicsSettings::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("{}: cannot be read", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

std::optional<PhysicsSettings> PhysicsSettings::Parse(std::string_view text, std::string_view source) {
    boost::system::error_code code;
    json::value root = json::parse(json::string_view(text.data(), text.size()), code);
    if (code) {
        Log::Error("{}: not valid JSON: {}", source, code.message());
        return std::nullopt;
    }
    Reader reader(source);
    if (!root.is_object()) {
        reader.Error("(root)", "expected an object");
        return std::nullopt;
    }
    const json::object& object = root.as_object();
    PhysicsSettings s = Defaults();

    for (const auto& member : object) {
        bool known = false;
        for (const char* key : KnownKeys) known = known || member.key() == key;
        if (!known) Log::Warning("{}: {}: unknown setting, ignored", source, std::string_view(member.key()));
    }

    if (const json::value* gravity = object.if_contains("gravity")) {
        if (!gravity->is_object()) {
            reader.Error("gravity", "expected an object with x and y");
        } else {
            const json::object& g = gravity->as_object();
            if (!g.contains("x") || !g.contains("y")) reader.Error("gravity", "needs both x and y");
            else {
                reader.Number(g.at("x"), "gravity.x", s.gravity.x);
                reader.Number(g.at("y"), "gravity.y", s.gravity.y);
            }
        }
    }

    reader.Number(object, "defaultContactOffset", s.defaultContactOffset);
    if (s.defaultContactOffset <= 0.0f) reader.Error("defaultContactOffset", "must be above 0");
    else if (std::fabs(s.defaultContactOffset - 0.01f) > 1e-6f)
        Log::Warning("{}: defaultContactOffset: only 0.01 (Box2D's polygon skin) is used; {} is ignored", source,
                     s.defaultContactOffset);

    if (const json::value* material = object.if_contains("defaultMaterial")) {
        if (!material->is_object()) {
            reader.Error("defaultMaterial", "expected an object with friction and bounciness");
        } else {
            const json::object& m = material->as_object();
            if (const json::value* f = m.if_contains("friction")) {
                if (reader.Number(*f, "defaultMaterial.friction", s.defaultFriction) && s.defaultFriction < 0.0f)
                    reader.Error("defaultMaterial.friction", "must not be negative");
            }
            if (const json::value* b = m.if_contains("bounciness")) {
                if (reader.Number(*b, "defaultMaterial.bounciness", s.defaultBounciness) && s.defaultBounciness < 0.0f)
                    reader.Error("defaultMaterial.bounciness", "must not be negative");
            }
        }
    }

    reader.Bool(object, "queriesHitTriggers", s.queriesHitTriggers);
    reader.Bool(object, "queriesStartInColliders", s.queriesStartInColliders);

    if (const json::value* layers = object.if_contains("layers")) {
        if (!layers->is_array() || layers->as_array().size() != LayerCount) {
            reader.Error("layers", fmt::format("expected an array of {} names (\"\" for an unnamed layer)", LayerCount));
        } else {
            const json::array& list = layers->as_array();
            for (std::size_t i = 0; i < list.size(); ++i) {
                std::string path = fmt::format("layers[{}]", i);
                if (!list[i].is_string()) {
                    reader.Error(path, "expected a string");
                    continue;
                }
                std::string name(list[i].as_string());
                for (std::size_t j = 0; j < i; ++j)
                    if (!name.empty() && s.layerNames[j] == name)
                        reader.Error(path, fmt::format("'{}' already names layer {}", name, j));
                s.layerNames[i] = std::move(name);
            }
        }
    }

    if (const json::value* matrix = object.if_contains("collisionMatrix")) {
        if (!matrix->is_array() || matrix->as_array().size() != LayerCount) {
            reader.Error("collisionMatrix", fmt::format("expected an array of {} rows", LayerCount));
        } else {
            // Row i, column j (left to right) says whether layers i and j collide; spaces are for reading.
            const json::array& rows = matrix->as_array();
            bool rowsValid = true;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                std::string path = fmt::format("collisionMatrix[{}]", i);
                if (!rows[i].is_string()) {
                    reader.Error(path, "expected a string of 0 and 1");
                    rowsValid = false;
                    continue;
                }
                std::uint32_t mask = 0;
                int column = 0;
                bool rowValid = true;
                for (char c : rows[i].as_string()) {
                    if (c == ' ') continue;
                    if ((c != '0' && c != '1') || column >= LayerCount) {
                        rowValid = false;
                        break;
                    }
                    if (c == '1') mask |= 1u << column;
                    ++column;
                }
                if (!rowValid || column != LayerCount) {
                    reader.Error(path, fmt::format("expected {} digits of 0 or 1", LayerCount));
                    rowsValid = false;
                    continue;
                }
                s.collisionMasks[i] = mask;
            }
            if (rowsValid) {
                for (int i = 0; i < LayerCount; ++i)
                    for (int j = i + 1; j < LayerCount; ++j)
                        if (((s.collisionMasks[i] >> j) & 1u) != ((s.collisionMasks[j] >> i) & 1u))
                            reader.Error(fmt::format("collisionMatrix[{}][{}]", i, j),
                                         fmt::format("differs from collisionMatrix[{}][{}]; the matrix must be symmetric", j, i));
            }
        }
    }

    if (reader.failed()) return std::nullopt;
    return s;
}

} // namespace engine
