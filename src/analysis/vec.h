// Unaligned loads and stores of vector and word values in the analysis's
// packed work tables: through memcpy, which the compiler turns into one move.
#pragma once
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

template <class V, class T> inline V vec_load(const T* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V, class T> inline void vec_store(T* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

typedef int8_t vec_i8x16 __attribute__((vector_size(16)));
typedef int32_t vec_i32x4 __attribute__((vector_size(16)));

inline vec_i32x4 load4(const int32_t* p) {
    return vec_load<vec_i32x4>(p);
}

// The i32 lanes of a, b, c and d as bytes, in order, saturated to -128 ..
// 127: the sign and any comparison with a number up to 127 stay.
inline vec_i8x16 narrow32(vec_i32x4 a, vec_i32x4 b, vec_i32x4 c, vec_i32x4 d) {
#if defined(__SSE2__)
    const __m128i ab = _mm_packs_epi32(reinterpret_cast<__m128i>(a), reinterpret_cast<__m128i>(b));
    const __m128i cd = _mm_packs_epi32(reinterpret_cast<__m128i>(c), reinterpret_cast<__m128i>(d));
    return reinterpret_cast<vec_i8x16>(_mm_packs_epi16(ab, cd));
#else
    const vec_i32x4 q[4] = {a, b, c, d};
    vec_i8x16 r;
    for (int k = 0; k < 16; k++) {
        const int32_t v = q[k / 4][k % 4];
        r[k] = static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v);
    }
    return r;
#endif
}
