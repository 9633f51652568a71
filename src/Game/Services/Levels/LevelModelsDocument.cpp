/*
 * Turns the level models into compact JSON text and back. Serialize writes the text directly,
 * while Parse has boost::json build a tree and walks it with ReadLevel and ReadSubLevel, which
 * check type and range before a value enters a model. Each reader is handed the path of its value,
 * so a failure deep in the tree can name the exact spot. The functions share no state.
 */
#include "Game/Services/Levels/LevelModelsDocument.h"

#include <limits>

#include <boost/json.hpp>

namespace Game {
namespace {

namespace json = boost::json;

// Thrown through Fail and caught in Parse, which turns it into the error text, so callers see a
// false result instead of an exception.
struct ParseError {
    std::string message;
};

// Being noreturn lets ReadInteger end on a call to it without a return value. A finished message
// reads like "$[2].SubLevelModels[0].HasApple: expected true or false".
[[noreturn]] void Fail(const std::string& path, const std::string& what) { throw ParseError{path + ": " + what}; }

bool ReadBool(const json::object& object, std::string_view key, const std::string& path, bool fallback) {
    const json::value* value = object.if_contains(key);
    if (!value) return fallback;
    // A member that is present but null fails here; only an absent one takes the fallback.
    if (!value->is_bool()) Fail(path + "." + std::string(key), "expected true or false");
    return value->get_bool();
}

std::int64_t ReadInteger(const json::object& object, std::string_view key, const std::string& path,
                         std::int64_t fallback) {
    const json::value* value = object.if_contains(key);
    if (!value) return fallback;
    if (value->is_int64()) return value->get_int64();
    // After parsing, boost::json uses the unsigned kind for whole numbers above the int64 maximum,
    // so the value is too large. A literal such as 1.0 is held as a double and fails on the next
    // line.
    if (value->is_uint64()) Fail(path + "." + std::string(key), "integer out of range");
    Fail(path + "." + std::string(key), "expected an integer");
}

std::shared_ptr<SubLevelModel> ReadSubLevel(const json::value& value, const std::string& path) {
    const json::object* object = value.if_object();
    if (!object) Fail(path, "expected an object");
    auto model = std::make_shared<SubLevelModel>();
    model->HasApple = ReadBool(*object, "HasApple", path, false);
    model->Completed = ReadBool(*object, "Completed", path, false);
    return model;
}

std::shared_ptr<LevelModel> ReadLevel(const json::value& value, const std::string& path) {
    const json::object* object = value.if_object();
    if (!object) Fail(path, "expected an object");
    auto model = std::make_shared<LevelModel>();
    const std::int64_t state = ReadInteger(*object, "LevelState", path, 0);
    if (state != 0 && state != 1)
        Fail(path + ".LevelState", "expected 0 (locked) or 1 (unlocked), got " + std::to_string(state));
    model->LevelState = static_cast<LevelState>(state);
    const std::int64_t replays = ReadInteger(*object, "Replays", path, 0);
    // The range is tested while the number is still 64 bits wide; narrowed first, 4294967297 would
    // pass as 1.
    if (replays < 0 || replays > std::numeric_limits<std::int32_t>::max())
        Fail(path + ".Replays", "expected a count from 0 to 2147483647, got " + std::to_string(replays));
    model->Replays = static_cast<std::int32_t>(replays);
    // Null or absent leaves the optional empty, whereas [] gives a present but empty list.
    // Serialize keeps the two apart as null and [].
    if (const json::value* subLevels = object->if_contains("SubLevelModels"); subLevels && !subLevels->is_null()) {
        const json::array* array = subLevels->if_array();
        if (!array) Fail(path + ".SubLevelModels", "expected an array or null");
        std::vector<std::shared_ptr<SubLevelModel>> list;
        for (std::size_t i = 0; i < array->size(); ++i)
            list.push_back(ReadSubLevel((*array)[i], path + ".SubLevelModels[" + std::to_string(i) + "]"));
        model->SubLevelModels = std::move(list);
    }
    model->Completed = ReadBool(*object, "Completed", path, false);
    return model;
}

} // namespace

// Dereferences each model and sub-level pointer, so the lists must hold no null; the readers above
// create an object for each entry.
std::string LevelModelsDocument::Serialize(const LevelModelList& models) {
    // Written by hand: the member order is part of the saved form.
    std::string text = "[";
    for (std::size_t i = 0; i < models.size(); ++i) {
        const LevelModel& model = *models[i];
        if (i) text += ',';
        text += "{\"LevelState\":" + std::to_string(static_cast<int>(model.LevelState));
        text += ",\"Replays\":" + std::to_string(model.Replays);
        text += ",\"SubLevelModels\":";
        if (!model.SubLevelModels) {
            text += "null";
        } else {
            text += '[';
            for (std::size_t j = 0; j < model.SubLevelModels->size(); ++j) {
                const SubLevelModel& sub = *(*model.SubLevelModels)[j];
                if (j) text += ',';
                text += std::string("{\"HasApple\":") + (sub.HasApple ? "true" : "false") +
                        ",\"Completed\":" + (sub.Completed ? "true" : "false") + "}";
            }
            text += ']';
        }
        text += std::string(",\"Completed\":") + (model.Completed ? "true" : "false") + "}";
    }
    return text + "]";
}

bool LevelModelsDocument::Parse(std::string_view text, LevelModelList& models, std::string& error) {
    boost::system::error_code code;
    json::value root = json::parse(text, code);
    if (code) {
        error = "$: not valid JSON (" + code.message() + ")";
        return false;
    }
    try {
        const json::array* array = root.if_array();
        if (!array) Fail("$", "expected an array of levels");
        // Collected aside because a bad entry throws midway: if level 7 fails, the levels already
        // read are dropped with this list.
        LevelModelList parsed;
        for (std::size_t i = 0; i < array->size(); ++i)
            parsed.push_back(ReadLevel((*array)[i], "$[" + std::to_string(i) + "]"));
        models = std::move(parsed);
        return true;
    } catch (const ParseError& failure) {
        error = failure.message;
        return false;
    }
}

} // namespace Game
