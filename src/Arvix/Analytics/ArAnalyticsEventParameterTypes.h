/*
 * Lists the kinds an analytics parameter can have and describes them for Boost reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Arvix::Analytics {

enum class ArAnalyticsEventParameterTypes { Double = 0, Long = 1, String = 2 };
BOOST_DESCRIBE_ENUM(ArAnalyticsEventParameterTypes, Double, Long, String)

} // namespace Arvix::Analytics
