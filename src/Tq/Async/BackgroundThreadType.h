#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Tq::Async {

enum class BackgroundThreadType : std::int32_t {
    SwitchOnlyInUnityThread = 0, // leave the main thread; elsewhere stay where you are
    SwitchAnyway = 1,            // always queue a new pool work item
};
BOOST_DESCRIBE_ENUM(BackgroundThreadType, SwitchOnlyInUnityThread, SwitchAnyway)

} // namespace Tq::Async
