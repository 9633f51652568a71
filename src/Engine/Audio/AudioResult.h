#pragma once

#include <string_view>

namespace engine {

// What an audio call did. Calls on a null, stale or released handle do nothing and say so.
enum class AudioResult { Ok, InvalidHandle, EventNotFound, ParameterNotFound, LabelNotFound };

std::string_view ToString(AudioResult result);

enum class StopMode { Now, FadeOut };

} // namespace engine
