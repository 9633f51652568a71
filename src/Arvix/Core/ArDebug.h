#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace engine {
class Object;
}

namespace Arvix::Core {

// The framework's debug switch and the gate in front of the engine's log, break and debug rays:
// while the switch is off every log, break and ray call is dropped, so release builds stay silent.
// The switch starts on; the context root decides it at creation.
//
// Log forms: Log(message) writes any formattable value; Log(format, args...) fills numbered
// placeholders ("{0}") from the arguments, and without arguments writes the format as it is, so
// braces in it never fail. Context forms take the engine object first: Log(context, ...).
class ArDebug {
public:
    static bool IsDebug();
    // With a value: stores it and raises OnDebugStateSet with it (even when unchanged). Without
    // one: nothing.
    static void SetDebug(std::optional<bool> isDebug = std::nullopt);
    // Raised after every change through SetDebug, handlers in subscription order.
    static engine::Event<bool>& OnDebugStateSet();

    // Stops in the debugger when one is attached.
    static void Break();
    // Not gated. The engine has no developer console yet, so there is nothing to clear.
    static void Clear();

    template <class Message, class... Args>
    requires(!std::is_convertible_v<const Message&, const engine::Object*>) static void Log(const Message& message,
                                                                                            const Args&... args) {
        if (IsDebug()) Write(engine::LogLevel::Info, nullptr, Compose(message, args...));
    }
    template <class Message, class... Args>
    static void Log(const engine::Object* context, const Message& message, const Args&... args) {
        if (IsDebug()) Write(engine::LogLevel::Info, context, Compose(message, args...));
    }
    template <class Message, class... Args>
    requires(!std::is_convertible_v<const Message&, const engine::Object*>) static void LogWarning(
        const Message& message, const Args&... args) {
        if (IsDebug()) Write(engine::LogLevel::Warning, nullptr, Compose(message, args...));
    }
    template <class Message, class... Args>
    static void LogWarning(const engine::Object* context, const Message& message, const Args&... args) {
        if (IsDebug()) Write(engine::LogLevel::Warning, context, Compose(message, args...));
    }
    template <class Message, class... Args>
    requires(!std::is_convertible_v<const Message&, const engine::Object*>) static void LogError(const Message& message,
                                                                                                 const Args&... args) {
        if (IsDebug()) Write(engine::LogLevel::Error, nullptr, Compose(message, args...));
    }
    template <class Message, class... Args>
    static void LogError(const engine::Object* context, const Message& message, const Args&... args) {
        if (IsDebug()) Write(engine::LogLevel::Error, context, Compose(message, args...));
    }

    // The failure with its type and message.
    static void LogException(const std::exception& exception, const engine::Object* context = nullptr);

    static void DrawRay(const engine::Vector3& start, const engine::Vector3& dir);
    static void DrawRay(const engine::Vector3& start, const engine::Vector3& dir, const engine::Color& color);

private:
    template <class Message, class... Args>
    static std::string Compose(const Message& message, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            if constexpr (std::is_convertible_v<const Message&, std::string_view>)
                return std::string(std::string_view(message));
            else return fmt::format("{}", message);
        } else {
            static_assert(std::is_convertible_v<const Message&, std::string_view>, "a format is text");
            return FormatNumbered(std::string_view(message), fmt::make_format_args(args...));
        }
    }
    // A format that does not fit its arguments is written as it is, with the reason.
    static std::string FormatNumbered(std::string_view format, fmt::format_args args);
    static void Write(engine::LogLevel level, const engine::Object* context, const std::string& text);
};

} // namespace Arvix::Core
