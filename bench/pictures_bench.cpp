// The pictures drawn afresh at the screen's scale (1/256 device pixels per
// layout pixel as argument): what the window's first paint asks of them on 19
// lines, and one stone on 9 lines.
#include "platform/pictures.h"
#include <benchmark/benchmark.h>

namespace {

using namespace pictures;

int draw(int id, int scale, int ox, int oy, int sx, int sy, int sw, int sh) {
    int w = 0, h = 0;
    const std::vector<uint32_t> px = drawPart(id, scale, ox, oy, sx, sy, sw, sh, &w, &h);
    benchmark::DoNotOptimize(px.data());
    return w * h;
}

// The three rows of the board, both frame bars and the panel's three parts,
// as the first paint of a 19-line board draws them (the middle row once: it
// is kept for its other places).
void BM_FirstPaint19(benchmark::State& state) {
    const int s = static_cast<int>(state.range(0));
    long long pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        // each row placed where the sheet's row lands: top, second, last line
        const int tops[3] = {21, 21 + 21, 21 + 18 * 21};
        for (int row = 0; row < 3; row++)
            pixels += draw(BAN19, s, 220, tops[row] - row * 21, 0, row * 21, 399, 21);
        pixels += draw(WAKUYOKO, s, 210, 11, 0, 0, 419, 10);
        pixels += draw(WAKUTATE, s, 210, 11, 0, 0, 10, 419);
        pixels += draw(BACK1, s, 10, 20, 0, 0, 190, 125);
        pixels += draw(BACK1, s, 10, 25, 0, 125, 190, 10);
        pixels += draw(BACK1, s, 10, 155, 0, 125, 190, 65);
    }
    state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_FirstPaint19)->Arg(256)->Arg(384)->Arg(512)->Arg(768)->Unit(benchmark::kMillisecond);

// A black stone in its cell on 9 lines.
void BM_Stone9(benchmark::State& state) {
    const int s = static_cast<int>(state.range(0));
    for (auto _ : state) draw(ISI9, s, 230, 30, 0, 0, 40, 40);
}
BENCHMARK(BM_Stone9)->Arg(256)->Arg(512)->Arg(768)->Unit(benchmark::kMicrosecond);

} // namespace
