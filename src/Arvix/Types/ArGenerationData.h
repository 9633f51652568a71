#pragma once

#include <string>
#include <vector>

#include "Ecs/OrderedMap.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::Types {

// What a database yields for one identifier table: the table's class name, the lines its header
// starts with, the identifier kind it holds and its rows, id -> path text, in database order (an
// id met again keeps its first place and takes the later path).
struct ArGenerationData {
    std::string FileName;
    std::vector<std::string> Usings;
    engine::TypeId ArType;
    ecs::OrderedMap<std::string, std::string> Properties;
};

} // namespace Arvix::Types
