#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One problem met while binding JSON: where it was (file and JSON path) and what was wrong.
struct BindError {
    std::string source;
    std::string path;
    std::string message;
};

// State threaded through one JSON read: the file being read, the JSON path of the value being
// read, the errors met so far and a slot for the caller's own data (the scene loader keeps its
// reference resolver there).
struct ReadContext {
    struct PathSegment {
        std::string name;      // member name, when not an index
        std::size_t index = 0; // array index, when isIndex
        bool isIndex = false;
    };

    std::string source;
    std::vector<PathSegment> path;
    std::vector<BindError> errors;
    void* user = nullptr;
    // Unknown members are reported as debug lines; loaders that strip their own keys may turn this off.
    bool logUnknown = true;
    // Unknown members are warnings instead (settings assets, where one is nearly always a typo).
    bool warnUnknown = false;
    // Each error is also written to the log as it is recorded.
    bool logErrors = true;

    ReadContext() = default;
    explicit ReadContext(std::string sourceName) : source(std::move(sourceName)) {}

    // "objects[3].components[1].speed"; "<root>" for the document itself.
    std::string PathText() const;
    // PathText() with one more member appended, without pushing it.
    std::string PathText(std::string_view member) const;

    // Records an error at the current path.
    void Fail(std::string message);
    // Records an error at another value of the same document (a check that spans fields).
    void FailAtPath(std::string otherPath, std::string message);
    // Reports a member that nothing reads (a debug line, or a warning with warnUnknown; never an error).
    void Unknown(std::string_view member);
    // Whether Unknown writes anything, so readers can skip looking for unknown members.
    bool ReportsUnknown() const;
    // A debug note at the current path (e.g. an enum number with no name).
    void Note(std::string_view message);

    bool HasErrors() const { return !errors.empty(); }
};

// Pushes a member name on the path for its lifetime.
class JsonFieldScope {
public:
    JsonFieldScope(ReadContext& context, std::string_view name) : _context(context) {
        _context.path.push_back({std::string(name), 0, false});
    }
    ~JsonFieldScope() { _context.path.pop_back(); }
    JsonFieldScope(const JsonFieldScope&) = delete;
    JsonFieldScope& operator=(const JsonFieldScope&) = delete;

private:
    ReadContext& _context;
};

// Pushes an array index on the path for its lifetime.
class JsonIndexScope {
public:
    JsonIndexScope(ReadContext& context, std::size_t index) : _context(context) {
        _context.path.push_back({std::string(), index, true});
    }
    ~JsonIndexScope() { _context.path.pop_back(); }
    JsonIndexScope(const JsonIndexScope&) = delete;
    JsonIndexScope& operator=(const JsonIndexScope&) = delete;

private:
    ReadContext& _context;
};

} // namespace engine
