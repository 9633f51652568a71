#pragma once

namespace Arvix::Core {

// Classifies a class as a tool. Nothing reads it.
class IArTool {
public:
    virtual ~IArTool() = default;
};

} // namespace Arvix::Core
