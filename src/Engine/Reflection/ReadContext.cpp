/*
 * Turns the path kept by the scopes into readable text, then records errors or writes log lines
 * tagged with the source and that text. Fail goes through FailAtPath, so either one appends to
 * errors even when logging is off.
 */
#include "Engine/Reflection/ReadContext.h"

#include "Engine/Core/Log.h"

namespace engine {
namespace {

void AppendMember(std::string& text, std::string_view name) {
    if (!text.empty()) text += '.';
    text += name;
}

} // namespace

std::string ReadContext::PathText() const {
    std::string text;
    for (const auto& segment : path) {
        if (segment.isIndex) {
            text += '[';
            text += std::to_string(segment.index);
            text += ']';
        } else {
            AppendMember(text, segment.name);
        }
    }
    return text.empty() ? std::string("<root>") : text;
}

std::string ReadContext::PathText(std::string_view member) const {
    // PathText() would give "<root>" for an empty path, and the result would read "<root>.speed"
    // instead of "speed".
    std::string text = path.empty() ? std::string() : PathText();
    AppendMember(text, member);
    return text;
}

void ReadContext::Fail(std::string message) { FailAtPath(PathText(), std::move(message)); }

void ReadContext::FailAtPath(std::string otherPath, std::string message) {
    BindError error{source, std::move(otherPath), std::move(message)};
    // Logged before the push, because the move below gives the strings away.
    if (logErrors) Log::Error("{}: {}: {}", error.source, error.path, error.message);
    errors.push_back(std::move(error));
}

void ReadContext::Unknown(std::string_view member) {
    if (!logUnknown) return;
    if (warnUnknown) Log::Warning("{}: {}: unknown member ignored", source, PathText(member));
    else Log::Debug("{}: {}: unknown member ignored", source, PathText(member));
}

// Has to mirror the conditions in Unknown, since readers skip their search when this is false.
bool ReadContext::ReportsUnknown() const { return logUnknown && (warnUnknown || Log::DebugEnabled()); }

void ReadContext::Note(std::string_view message) { Log::Debug("{}: {}: {}", source, PathText(), message); }

} // namespace engine
