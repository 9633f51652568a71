/*
 * States a value source reports to its awaiter; anything other than Pending counts as completed.
 */
#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Tq::Async {

enum class SourceStatus : std::int32_t {
    Pending = 0,
    Succeeded = 1,
    Canceled = 2,
    Faulted = 3,
};
BOOST_DESCRIBE_ENUM(SourceStatus, Pending, Succeeded, Canceled, Faulted)

} // namespace Tq::Async
