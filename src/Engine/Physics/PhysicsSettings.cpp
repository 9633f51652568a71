/*
 * Builds the physics settings by laying a JSON file over the built-in values. Load reads the text
 * and hands it to Parse, which starts from Defaults(), reads the settings one after another and
 * looks at the collected errors at the end. The helpers therefore report and carry on, so a single
 * run can show several problems, and a half-filled result is dropped rather than returned. The
 * layer matrix is read as 32 text rows, turned into bit masks and compared with its own mirror
 * image.
 */
#include "Engine/Physics/PhysicsSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ContentReader.h"

namespace engine {
namespace {

namespace json = boost::json;

using Settings = PhysicsSettings;

void ReadGravity(ContentReader& reader, const json::object& root, Settings& s) {
    reader.Member(root, "gravity", [&](const json::value& value) {
        const auto* gravity = reader.Object(value);
        if (!gravity) return false;
        // Both or neither: one axis alone would mix the file with the built-in value.
        Vector2 read = s.gravity;
        bool good = reader.Number(*gravity, "x", read.x, {}, Presence::Required);
        // The call stands before && good so that y is checked even when x was bad, and both are
        // reported.
        good = reader.Number(*gravity, "y", read.y, {}, Presence::Required) && good;
        if (good) s.gravity = read;
        return good;
    });
}

void ReadContactOffset(ContentReader& reader, const json::object& root, Settings& s, std::string_view source) {
    float offset = s.defaultContactOffset;
    if (!reader.Number(root, "defaultContactOffset", offset, NumberRange::Above(0.0))) return;
    s.defaultContactOffset = offset;
    // Goes to the log and not to the reader, so 0.02 gives a warning while the file is still
    // accepted.
    if (std::fabs(offset - 0.01f) > 1e-6f)
        Log::Warning("{}: defaultContactOffset: only 0.01 (Box2D's polygon skin) is used; {} is ignored", source,
                     offset);
}

void ReadMaterial(ContentReader& reader, const json::object& root, Settings& s) {
    reader.Member(root, "defaultMaterial", [&](const json::value& value) {
        const auto* material = reader.Object(value);
        if (!material) return false;
        bool good = reader.Number(*material, "friction", s.defaultFriction, NumberRange::AtLeast(0.0));
        return reader.Number(*material, "bounciness", s.defaultBounciness, NumberRange::AtLeast(0.0)) && good;
    });
}

void ReadLayers(ContentReader& reader, const json::object& root, Settings& s) {
    reader.Member(root, "layers", [&](const json::value& value) {
        const auto* list = reader.List(value, Settings::LayerCount);
        if (!list) return false;
        reader.Each(*list, [&](std::size_t i, const json::value& entry) {
            std::string name;
            if (!reader.Text(entry, name)) return;
            // Compared with the earlier entries, so a clash is reported at the later index:
            // "Water" at 4 and again at 9 fails at 9. Empty names may repeat.
            for (std::size_t j = 0; j < i; ++j)
                if (!name.empty() && s.layerNames[j] == name)
                    reader.Fail(fmt::format("'{}' already names layer {}", name, j));
            s.layerNames[i] = std::move(name);
        });
        return true;
    });
}

// Row i, column j (left to right) says whether layers i and j collide; spaces are for reading.
std::optional<std::uint32_t> MatrixRow(std::string_view row) {
    // The leftmost digit becomes bit 0, so a row starting "1100" with zeros after it gives 0x3,
    // the reverse of how a binary number is written.
    std::uint32_t mask = 0;
    int column = 0;
    for (char c : row) {
        if (c == ' ') continue;
        // The column test comes before the shift below, since shifting a 32-bit value by 32 is
        // undefined; a 33rd digit ends here.
        if ((c != '0' && c != '1') || column >= Settings::LayerCount) return std::nullopt;
        if (c == '1') mask |= 1u << column;
        ++column;
    }
    if (column != Settings::LayerCount) return std::nullopt;
    return mask;
}

void CheckSymmetric(ContentReader& reader, const Settings& s) {
    // Looks at the cells above the diagonal, 32 * 31 / 2 = 496 pairs. With row 0 holding 1 in
    // column 9 and row 9 holding 0 in column 0, the report is filed under [0][9] and names [9][0].
    for (int i = 0; i < Settings::LayerCount; ++i)
        for (int j = i + 1; j < Settings::LayerCount; ++j)
            if (((s.collisionMasks[i] >> j) & 1u) != ((s.collisionMasks[j] >> i) & 1u)) {
                // The scopes add [i][j] to the JSON path for as long as they live, so Fail must be
                // called inside this block.
                JsonIndexScope row(reader.context(), static_cast<std::size_t>(i));
                JsonIndexScope column(reader.context(), static_cast<std::size_t>(j));
                reader.Fail(fmt::format("differs from collisionMatrix[{}][{}]; the matrix must be symmetric", j, i));
            }
}

void ReadMatrix(ContentReader& reader, const json::object& root, Settings& s) {
    reader.Member(root, "collisionMatrix", [&](const json::value& value) {
        const auto* rows = reader.List(value, Settings::LayerCount);
        if (!rows) return false;
        bool rowsValid = true;
        reader.Each(*rows, [&](std::size_t i, const json::value& entry) {
            const auto* text = entry.if_string();
            const auto mask = text ? MatrixRow(*text) : std::nullopt;
            if (!mask) {
                reader.Fail(fmt::format("expected a string of {} digits of 0 or 1", Settings::LayerCount));
                rowsValid = false;
                return;
            }
            s.collisionMasks[i] = *mask;
        });
        // Only whole rows can be compared; a bad row is reported once, not again as asymmetry.
        if (rowsValid) CheckSymmetric(reader, s);
        return rowsValid;
    });
}

} // namespace

PhysicsSettings PhysicsSettings::Defaults() {
    PhysicsSettings s;
    const char* const names[] = {"Default",
                                 "TransparentFX",
                                 "Ignore Raycast",
                                 "",
                                 "Water",
                                 "UI",
                                 "",
                                 "",
                                 "Player",
                                 "OnlyWithPlayer",
                                 "JustNotWithPlayer",
                                 "OnlyWithEachOther",
                                 "WithNothing",
                                 "JustNotWithEachOther",
                                 "Special",
                                 "OnlyWithSpecial",
                                 "JustNotWithSpecial",
                                 "Ground",
                                 "JustWithGround"};
    // Fills layers 0 to 18; 19 to 31 keep empty names. The names carry no rule of their own: which
    // layers collide comes from the masks.
    for (std::size_t i = 0; i < std::size(names); ++i) s.layerNames[i] = names[i];
    // collisionMasks has no initial value in the class, so it has to be set here before
    // LayersCollide can read it.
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
    std::string error;
    auto document = ParseJson(text, source, error);
    if (!document) {
        Log::Error("{}", error);
        return std::nullopt;
    }
    ReadContext context{std::string(source)};
    context.warnUnknown = true; // a misspelt setting would otherwise silently keep the built-in value
    ContentReader reader(context);
    const auto* root = reader.Object(*document);
    if (!root) return std::nullopt;
    // Must list each member read below; one left out would be reported as unknown although it is
    // used.
    reader.Unknown(*root, {"gravity", "defaultContactOffset", "defaultMaterial", "queriesHitTriggers",
                           "queriesStartInColliders", "layers", "collisionMatrix"});
    PhysicsSettings s = Defaults();
    ReadGravity(reader, *root, s);
    ReadContactOffset(reader, *root, s, source);
    ReadMaterial(reader, *root, s);
    reader.Flag(*root, "queriesHitTriggers", s.queriesHitTriggers);
    reader.Flag(*root, "queriesStartInColliders", s.queriesStartInColliders);
    ReadLayers(reader, *root, s);
    ReadMatrix(reader, *root, s);
    // Checked last, so that one bad member doesn't hide problems in those after it.
    if (!reader.Ok()) return std::nullopt;
    return s;
}

} // namespace engine
