/*
 * Holds an animator's states in listed order and converts them from and to JSON. Read builds a
 * separate controller through AddState and replaces the target only when no error was added, so a
 * failed load leaves the previous states in place. Order matters because an animator starts in the
 * first state.
 */
#include "Engine/Animation/AnimatorController.h"

#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "Engine/Reflection/ContentReader.h"

namespace engine {

// Exact, case-sensitive search; the returned pointer shares ownership, so a caller may keep it
// after the controller changes.
std::shared_ptr<const AnimatorState> AnimatorController::FindState(std::string_view name) const {
    for (const auto& state : _states)
        if (state->name == name) return state;
    return nullptr;
}

// A state with a known name takes over the existing slot, so redefining the first state keeps it
// first. Animators already playing the old object keep it until their next Play.
void AnimatorController::AddState(AnimatorState state) {
    auto shared = std::make_shared<const AnimatorState>(std::move(state));
    for (auto& existing : _states) {
        if (existing->name == shared->name) {
            existing = std::move(shared);
            return;
        }
    }
    _states.push_back(std::move(shared));
}

void JsonTraits<AnimatorController>::Read(const boost::json::value& json, AnimatorController& target,
                                          ReadContext& context) {
    // The context may already carry errors from elsewhere, so success is judged by whether the
    // count grew.
    const std::size_t before = context.errors.size();
    ContentReader reader(context);
    const auto* root = reader.Object(json);
    if (!root) return;
    AnimatorController result;
    const auto* states = root->if_contains("states");
    {
        JsonFieldScope field(context, "states");
        const auto* list = states ? reader.List(*states) : nullptr;
        if (!states) {
            context.Fail("is missing");
        } else if (list) {
            std::set<std::string, std::less<>> names;
            for (std::size_t i = 0; i < list->size(); ++i) {
                JsonIndexScope index(context, i);
                const auto* object = reader.Object((*list)[i]);
                if (!object) continue;
                AnimatorState state;
                bool good = reader.Name(*object, "name", state.name);
                // The reader call stands before "&& good" so that it runs even after an earlier
                // field failed, and one pass reports every bad field.
                good = reader.Number(*object, "length", state.length, NumberRange::AtLeast(0.0f), Presence::Required) &&
                       good;
                good = reader.Flag(*object, "loop", state.loop) && good;
                good = reader.Number(*object, "speed", state.speed) && good;
                // Only a state whose fields all read well claims its name. Without this check
                // AddState would silently let the later duplicate replace the earlier one.
                if (good && !names.insert(state.name).second) {
                    JsonFieldScope name(context, "name");
                    context.Fail(fmt::format("state \"{}\" is listed twice", state.name));
                    good = false;
                }
                if (good) result.AddState(std::move(state));
            }
        }
    }
    if (context.errors.size() != before) return;
    // The fresh result has default base data, so the target's own is copied in first; otherwise
    // the move would overwrite it.
    static_cast<DataAsset&>(result) = static_cast<const DataAsset&>(target);
    target = std::move(result);
}

boost::json::value JsonTraits<AnimatorController>::Write(const AnimatorController& value) {
    boost::json::array states;
    for (const auto& state : value.States())
        states.push_back(boost::json::object{{"name", state->name},
                                             {"length", engine::Write(state->length)},
                                             {"loop", state->loop},
                                             {"speed", engine::Write(state->speed)}});
    return boost::json::object{{"states", std::move(states)}};
}

} // namespace engine
