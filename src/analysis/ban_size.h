// The walks over the board run with the board size as a constant for the
// usual sizes, so that the loops along a column have a fixed length.
#pragma once
#include "board/ban.h"
#include <type_traits>

// Calls f with std::integral_constant<int, N>: N is 19, 13 or 9, or 0 for
// any other size (the walk then reads banSize itself).
template <class F> inline void ban_size_call(F&& f) {
    switch (banSize) {
    case 19:
        f(std::integral_constant<int, 19>());
        break;
    case 13:
        f(std::integral_constant<int, 13>());
        break;
    case 9:
        f(std::integral_constant<int, 9>());
        break;
    default:
        f(std::integral_constant<int, 0>());
        break;
    }
}
