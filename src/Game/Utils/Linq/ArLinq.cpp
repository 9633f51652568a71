/*
 * Folds lists of numbers or strings into one value. Integer totals gather in an unsigned 32-bit
 * sum that is turned back to signed at the end, so the integer sum and average wrap alike. Empty
 * input differs by function: the sums throw through at(0), the averages return a value, and the
 * join throws its own exception.
 */
#include "Game/Utils/Linq/ArLinq.h"

#include <limits>

namespace Game::ArLinq {

std::int32_t ArSum(const std::vector<std::int32_t>& input) {
    // Unsigned arithmetic wraps where signed overflow would be undefined.
    auto sum = static_cast<std::uint32_t>(input.at(0));
    for (std::size_t i = 1; i < input.size(); ++i) sum += static_cast<std::uint32_t>(input[i]);
    // 2147483647 and 1 come out as -2147483648.
    return static_cast<std::int32_t>(sum);
}

float ArSum(const std::vector<float>& input) {
    float sum = input.at(0);
    for (std::size_t i = 1; i < input.size(); ++i) sum += input[i];
    return sum;
}

float ArAverage(const std::vector<float>& input) {
    if (input.empty()) return std::numeric_limits<float>::quiet_NaN();
    float sum = 0.0f;
    for (float value : input) sum += value;
    return sum / static_cast<float>(input.size());
}

std::int32_t ArAverage(const std::vector<std::int32_t>& input) {
    if (input.empty()) return 0;
    // Must turn signed before it is widened: -3 and -4 leave 4294967289, which reads as -7, and -7
    // / 2 gives -3.
    std::uint32_t sum = 0;
    for (std::int32_t value : input) sum += static_cast<std::uint32_t>(value);
    // In 64 bits: a count beyond the int range must not wrap into a wrong divisor.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(sum)) /
                                     static_cast<std::int64_t>(input.size()));
}

std::string ArJoinStrings(const std::vector<std::string>& input, std::string_view delimiter) {
    if (input.empty()) throw ArLinqListNotLongEnoughException();
    // Relies on the empty test above, since size() - 1 would wrap at size 0.
    std::size_t length = delimiter.size() * (input.size() - 1);
    for (const std::string& part : input) length += part.size();
    std::string joined;
    joined.reserve(length);
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (i > 0) joined.append(delimiter);
        joined.append(input[i]);
    }
    return joined;
}

} // namespace Game::ArLinq
