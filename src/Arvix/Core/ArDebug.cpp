/*
 * Puts one process-wide switch in front of the engine's log, debug rays and debugger break. The
 * header's log templates test the switch, compose the text, through FormatNumbered when there are
 * arguments, and pass it to Write, which does not test the switch again. The switch and its event
 * are function-local statics, so they exist from their first use.
 */
#include "Arvix/Core/ArDebug.h"

#include <csignal>
#include <fstream>

#include "Engine/Graphics/Debug.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::Core {
namespace {

bool& Switch() {
    static bool isDebug = true;
    return isDebug;
}

bool DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // Linux gives the tracing process id here, 0 when there is none: for "TracerPid:\t1234",
    // substr(10) is "\t1234" and stol skips the tab. If the file cannot be opened, the loop never
    // runs and the answer is false.
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0) return std::stol(line.substr(10)) != 0;
    return false;
}

std::string DescribeContext(const engine::Object* context) {
    if (const auto* object = dynamic_cast<const engine::GameObject*>(context)) return object->name();
    if (const auto* component = dynamic_cast<const engine::Component*>(context)) {
        const engine::GameObject* owner = component->gameObject();
        return fmt::format("{} on '{}'", component->TypeName(), owner ? owner->name() : std::string("?"));
    }
    return "?";
}

} // namespace

bool ArDebug::IsDebug() { return Switch(); }

void ArDebug::SetDebug(std::optional<bool> isDebug) {
    if (!isDebug) return;
    // Stored before the event is raised, so a handler that calls IsDebug already sees the new
    // value.
    Switch() = *isDebug;
    OnDebugStateSet().Raise(*isDebug);
}

engine::Event<bool>& ArDebug::OnDebugStateSet() {
    static engine::Event<bool> event;
    return event;
}

void ArDebug::Break() {
    // Without a debugger to catch it, SIGTRAP would by default end the process.
    if (IsDebug() && DebuggerAttached()) std::raise(SIGTRAP);
}

void ArDebug::Clear() {}

void ArDebug::LogException(const std::exception& exception, const engine::Object* context) {
    if (!IsDebug()) return;
    // typeid on this reference gives the thrown object's own class, not std::exception.
    const std::string type = engine::TypeId(typeid(exception)).DebugName();
    engine::Log::Exception(exception, context ? fmt::format("{} (context: {})", type, DescribeContext(context)) : type);
}

void ArDebug::DrawRay(const engine::Vector3& start, const engine::Vector3& dir) {
    if (IsDebug()) engine::Debug::DrawRay(start, dir);
}

void ArDebug::DrawRay(const engine::Vector3& start, const engine::Vector3& dir, const engine::Color& color) {
    if (IsDebug()) engine::Debug::DrawRay(start, dir, color);
}

std::string ArDebug::FormatNumbered(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error& error) {
        return fmt::format("{} (format error: {})", format, error.what());
    }
}

void ArDebug::Write(engine::LogLevel level, const engine::Object* context, const std::string& text) {
    if (context) engine::Log::Write(level, fmt::format("{} (context: {})", text, DescribeContext(context)));
    else engine::Log::Write(level, text);
}

} // namespace Arvix::Core
