// The program's own pictures (board, stones, frame, panel), drawn from their
// geometry at any scale.  The generator writes them at scale 1 as the
// picture files; the window draws them at the scale of the screen, each
// part where it is placed, so that lines fall on whole device pixels and
// the parts drawn side by side meet as at scale 1.
//
// Scales are in 1/256 device pixels per layout pixel.  A layout position x
// starts at device pixel dev(x) = floor((x * scale + 128) / 256), whichever
// picture or part is drawn there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

enum Id { BACK1, WAKUYOKO, WAKUTATE, BAN19, BAN13, BAN9, ISI19, ISI13, ISI9, COUNT };

const char* fileName(int id);
void size(int id, int* w, int* h);
int dev(long long x, int scale);

// ---- what the drawing is made of (the generator draws the icon with it too)
struct Col {
    double r, g, b;
};
inline Col operator+(Col a, Col b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Col operator*(Col a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Col mix(Col a, Col b, double t) {
    return a * (1 - t) + b * t;
}
double clamp01(double v);
double hashNoise(int x, int y, int salt);
Col woodTone(Col base, double f);
Col stoneShade(int colour, double dx, double dy);
extern const Col WOOD, LINE, BLACK_BASE, WHITE_BASE, MARK_RED, RING_BLUE, DEAD_RED, PANEL_GREEN,
    CREAM, FRAME_WOOD;

// The board's wood, repeating with the cell in both directions: (u, v) the
// position inside a cell in layout pixels, (nu, nv) the device pixel inside
// it for the fine noise.
struct Wood {
    int m;
    struct Streak {
        double pos, width, depth, phase;
    };
    std::vector<Streak> streaks;
    explicit Wood(int m_);
    Col at(double u, double v, int nu, int nv) const;
    Col at(int u, int v) const;
    // The same in two halves, each the same along a column or a row: each
    // streak's weight across the grain (by u) and its strength along it (by v).
    static constexpr int MAX_STREAKS = 16;
    void across(double u, double* g) const;
    void along(double v, double* a) const;
    Col at(const double* a, const double* g, int nu, int nv) const;
};

// Device pixels from (x0, y0), drawing limited to the clip.
struct Canvas {
    int x0, y0, w, h;
    int scale;
    std::vector<Col> px;
    int cx0, cy0, cx1, cy1; // clip, end exclusive
    Canvas(int x0_, int y0_, int w_, int h_, int scale_, Col fill = {0, 0, 0})
        : x0(x0_), y0(y0_), w(w_), h(h_), scale(scale_), px(size_t(w_) * size_t(h_), fill),
          cx0(x0_), cy0(y0_), cx1(x0_ + w_), cy1(y0_ + h_) {}
    Col& at(int x, int y) { return px[size_t(y - y0) * size_t(w) + size_t(x - x0)]; }
};

// Coverage-weighted colour of a shape over the pixels of a device box
// (clipped): shade(x, y, px, py, out) gets a sample position in device
// pixels and the pixel it lies in, and returns false outside the shape.
constexpr int SS = 4;
template <class F> void paintShape(Canvas& c, int x0, int y0, int x1, int y1, F shade) {
    if (x0 < c.cx0) x0 = c.cx0;
    if (y0 < c.cy0) y0 = c.cy0;
    if (x1 > c.cx1) x1 = c.cx1;
    if (y1 > c.cy1) y1 = c.cy1;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            Col acc{0, 0, 0};
            int n = 0;
            for (int j = 0; j < SS; j++)
                for (int i = 0; i < SS; i++) {
                    Col col;
                    if (shade(x + (i + 0.5) / SS, y + (j + 0.5) / SS, x, y, col)) {
                        acc = acc + col;
                        n++;
                    }
                }
            if (n == 0) continue;
            c.at(x, y) = mix(c.at(x, y), acc * (1.0 / n), double(n) / (SS * SS));
        }
}

// The whole picture at scale 1, as the generator writes it.
Canvas drawWhole(int id);
// The part (sx, sy, sw, sh) of a picture whose corner lies at layout position
// (ox, oy), at a scale: device pixels dev(ox + sx) .. dev(ox + sx + sw) across
// and the same down, as 0xRRGGBB row by row.
std::vector<uint32_t> drawPart(int id, int scale, int ox, int oy, int sx, int sy, int sw, int sh,
                               int* w, int* h);

} // namespace pictures
