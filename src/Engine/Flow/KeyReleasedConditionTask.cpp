/*
 * Looks up the key name once at init, then asks the input system at each evaluation; None is
 * refused like an unknown name.
 */
#include "Engine/Flow/KeyReleasedConditionTask.h"

#include <fmt/format.h>

#include "Engine/Input/Input.h"

namespace engine {

std::optional<std::string> KeyReleasedConditionTask::OnInit() {
    auto parsed = KeyCodeFromString(key);
    if (!parsed || *parsed == KeyCode::None) return fmt::format("unknown key '{}'", key);
    _key = *parsed;
    return std::nullopt;
}

bool KeyReleasedConditionTask::OnEvaluate() { return Input::KeyUp(_key); }

} // namespace engine
