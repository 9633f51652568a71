#include "Engine/Animation/AnimatorController.h"

#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "Engine/Animation/ContentFields.h"

namespace engine {

std::shared_ptr<const AnimatorState> AnimatorController::FindState(std::string_view name) const {
    for (const auto& state : _states)
        if (state->name == name) return state;
    return nullptr;
}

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
    const std::size_t before = context.errors.size();
    const auto* root = content_fields::Object(json, context);
    if (!root) return;
    AnimatorController result;
    const auto* states = root->if_contains("states");
    {
        JsonFieldScope field(context, "states");
        const auto* list = states ? states->if_array() : nullptr;
        if (!list) {
            context.Fail(states ? fmt::format("expected an array, got {}", detail::JsonKindName(*states))
                                : std::string("is missing"));
        } else {
            std::set<std::string, std::less<>> names;
            for (std::size_t i = 0; i < list->size(); ++i) {
                JsonIndexScope index(context, i);
                const auto* object = content_fields::Object((*list)[i], context);
                if (!object) continue;
                AnimatorState state;
                bool good = content_fields::Name(*object, "name", state.name, context);
                good = content_fields::Number(*object, "length", state.length, true, 0.0f, context) && good;
                good = content_fields::Flag(*object, "loop", state.loop, context) && good;
                good = content_fields::Number(*object, "speed", state.speed, false,
                                              -std::numeric_limits<float>::max(), context) &&
                       good;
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
