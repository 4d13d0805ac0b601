// Unaligned loads and stores of vector and word values in the analysis's
// packed work tables: through memcpy, which the compiler turns into one move.
#pragma once
#include <cstring>

template <class V, class T> inline V vec_load(const T* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V, class T> inline void vec_store(T* p, V v) {
    std::memcpy(p, &v, sizeof v);
}
