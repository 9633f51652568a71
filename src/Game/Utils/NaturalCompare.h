#pragma once

#include <cmath>
#include <type_traits>

namespace Game::detail {

// Three-way comparison by the type's own `<`: negative, zero or positive. NaN sorts below every
// number and equal to itself, so sorting float keys always sees a consistent order.
template <class T>
int NaturalCompare(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        const bool aNaN = std::isnan(a);
        const bool bNaN = std::isnan(b);
        if (aNaN || bNaN) return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
    }
    if (a < b) return -1;
    if (b < a) return 1;
    return 0;
}

} // namespace Game::detail
