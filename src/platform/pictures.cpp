// The program's pictures drawn from geometry.  Everything is painted in true
// colour, shapes anti-aliased by supersampling against what is under them.
// At scale 1 every position is a whole pixel and the drawing is the picture
// files' own; at other scales a layout pixel is dev(x) .. dev(x + 1) and a
// line of the board is a run of whole device pixels placed where its centre
// falls, the same wherever the part that holds it is drawn.
#include "platform/pictures.h"
#include <algorithm>
#include <cmath>

namespace pictures {

const Col WOOD{226, 181, 116};       // kaya
const Col LINE{46, 32, 18};          // ink of the lines
const Col BLACK_BASE{20, 20, 24};    // slate
const Col WHITE_BASE{241, 238, 229}; // shell
const Col MARK_RED{232, 36, 30};
const Col RING_BLUE{30, 150, 255};
const Col DEAD_RED{205, 38, 30};
const Col PANEL_GREEN{0, 128, 0};
const Col CREAM{243, 233, 210};
const Col FRAME_WOOD{150, 96, 48};

namespace {

long long floorDiv(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

double smooth(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A small deterministic generator (the pictures must not change between builds).
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    }
};

// The geometry at a scale.
struct Scale {
    int S;
    double s;
    int lw, lw2; // a line and an edge line, in device pixels
    explicit Scale(int S_)
        : S(S_), s(S_ / 256.0), lw(std::max(1, (S_ + 128) / 256)),
          lw2(std::max(2, (2 * S_ + 128) / 256)) {}
    int d(long long x) const { return dev(x, S); }
    // Where the device pixel's centre falls, in layout pixels (a whole
    // number at scale 1).
    double at(int X) const { return (X + 0.5) * 256.0 / S - 0.5; }
    // The layout pixel a device pixel belongs to.
    int own(int X) const { return int(-floorDiv(-(2LL * X + 1) * 128, S)) - 1; }
    // First device pixel of the line through layout pixel L.
    int line(long long L) const { return int(floorDiv((2 * L + 1) * S - 256LL * lw + 256, 512)); }
    double centre(long long L) const { return line(L) + lw / 2.0; }
};

void fill(Canvas& c, int x0, int y0, int x1, int y1, Col col) {
    x0 = std::max(x0, c.cx0), y0 = std::max(y0, c.cy0);
    x1 = std::min(x1, c.cx1), y1 = std::min(y1, c.cy1);
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) c.at(x, y) = col;
}

struct Geometry {
    int n, m, k, off, line; // board lines, cell, mark size and offset, line pixel
    double radius() const { return m / 2.0 - 0.25; }
};
const Geometry kSizes[3] = {{19, 21, 9, 6, 10}, {13, 30, 11, 10, 15}, {9, 40, 15, 13, 20}};
const int kStoneHeights[3] = {42, 60, 85};

// ---- board pieces
enum { ARM_L = 1, ARM_R = 2, ARM_U = 4, ARM_D = 8, ARMS = 15 };

// The wood of the cell whose corner is at layout (cx, cy), over the clip.
void cellWood(Canvas& c, const Scale& sc, const Wood& wood, int cx, int cy) {
    const int X0 = std::max(sc.d(cx), c.cx0), X1 = std::min(sc.d(cx + wood.m), c.cx1);
    const int Y0 = std::max(sc.d(cy), c.cy0), Y1 = std::min(sc.d(cy + wood.m), c.cy1);
    if (X0 >= X1 || Y0 >= Y1) return;
    const int n = Wood::MAX_STREAKS;
    std::vector<double> g(size_t(X1 - X0) * n);
    for (int x = X0; x < X1; x++) wood.across(sc.at(x) - cx, &g[size_t(x - X0) * n]);
    double a[n];
    for (int y = Y0; y < Y1; y++) {
        wood.along(sc.at(y) - cy, a);
        for (int x = X0; x < X1; x++)
            c.at(x, y) = wood.at(a, &g[size_t(x - X0) * n], x - sc.d(cx), y - sc.d(cy));
    }
}

// Lines of one cell: the arms present, and whether the horizontal or the
// vertical line is the board's edge (twice as wide, on the inside).
void cellLines(Canvas& c, const Scale& sc, const Geometry& g, int cx, int cy, int arms, int hEdge,
               int vEdge) {
    const int vs = sc.line(cx + g.line), hs = sc.line(cy + g.line);
    const int ve = vs + sc.lw, he = hs + sc.lw;
    int vx0 = vs, vx1 = ve, hy0 = hs, hy1 = he;
    if (vEdge) {
        if (arms & ARM_L)
            vx0 = ve - sc.lw2;
        else
            vx1 = vs + sc.lw2;
    }
    if (hEdge) {
        if (arms & ARM_U)
            hy0 = he - sc.lw2;
        else
            hy1 = hs + sc.lw2;
    }
    const int x0 = (arms & ARM_L) ? sc.d(cx) : vs, x1 = (arms & ARM_R) ? sc.d(cx + g.m) : ve;
    const int y0 = (arms & ARM_U) ? sc.d(cy) : hs, y1 = (arms & ARM_D) ? sc.d(cy + g.m) : he;
    fill(c, x0, hy0, x1, hy1, LINE);
    fill(c, vx0, y0, vx1, y1, LINE);
}

// A shape inside the disc of radius r round (cx, cy), in the box (x0, y0) ..
// (x1, y1).  Above scale 1 a pixel wholly inside the disc takes one sample
// at its centre, a pixel wholly outside none: the supersampling is spent on
// the edge, where it shows.
template <class F>
void paintDisc(Canvas& c, int scale, double cx, double cy, double r, int x0, int y0, int x1, int y1,
               F shade) {
    if (scale == 256) return paintShape(c, x0, y0, x1, y1, shade);
    x0 = std::max(x0, c.cx0), y0 = std::max(y0, c.cy0);
    x1 = std::min(x1, c.cx1), y1 = std::min(y1, c.cy1);
    for (int y = y0; y < y1; y++) {
        const double dy0 = y - cy, dy1 = y + 1 - cy;
        const double far = std::max(std::fabs(dy0), std::fabs(dy1));
        const double near = dy0 > 0 ? dy0 : dy1 < 0 ? -dy1 : 0;
        for (int x = x0; x < x1; x++) {
            const double dx0 = x - cx, dx1 = x + 1 - cx;
            const double farX = std::max(std::fabs(dx0), std::fabs(dx1));
            const double nearX = dx0 > 0 ? dx0 : dx1 < 0 ? -dx1 : 0;
            if (nearX * nearX + near * near > r * r) continue;
            if (farX * farX + far * far < r * r) {
                Col col;
                if (shade(x + 0.5, y + 0.5, x, y, col)) c.at(x, y) = col;
                continue;
            }
            paintShape(c, x, y, x + 1, y + 1, shade);
        }
    }
}

void disc(Canvas& c, double cx, double cy, double r, Col col) {
    paintDisc(c, c.scale, cx, cy, r, int(std::floor(cx - r - 1)), int(std::floor(cy - r - 1)),
              int(std::ceil(cx + r + 2)), int(std::ceil(cy + r + 2)),
              [&](double x, double y, int, int, Col& out) {
                  const double dx = x - cx, dy = y - cy;
                  if (dx * dx + dy * dy > r * r) return false;
                  out = col;
                  return true;
              });
}

void star(Canvas& c, const Scale& sc, const Geometry& g, int cx, int cy) {
    disc(c, sc.centre(cx + g.line), sc.centre(cy + g.line), (0.12 * g.m + 0.55) * sc.s, LINE);
}

void boardSheet(Canvas& c, const Scale& sc, const Geometry& g, int ox, int oy) {
    const Wood wood(g.m);
    for (int row = 0; row < 3; row++)
        for (int col = 0; col < g.n; col++) {
            const int cx = ox + col * g.m, cy = oy + row * g.m;
            if (sc.d(cx) >= c.cx1 || sc.d(cx + g.m) <= c.cx0 || sc.d(cy) >= c.cy1 ||
                sc.d(cy + g.m) <= c.cy0)
                continue;
            cellWood(c, sc, wood, cx, cy);
            int arms = ARMS;
            if (col == 0) arms &= ~ARM_L;
            if (col == g.n - 1) arms &= ~ARM_R;
            if (row == 0) arms &= ~ARM_U;
            if (row == 2) arms &= ~ARM_D;
            cellLines(c, sc, g, cx, cy, arms, row != 1, col == 0 || col == g.n - 1);
        }
}

// ---- stone sheet
enum StoneStyle { PLAIN, DEAD, RINGED };
void stone(Canvas& c, const Scale& sc, const Geometry& g, const Wood& wood, int cx, int cy,
           int colour, StoneStyle style) {
    const double X = sc.centre(cx + g.line), Y = sc.centre(cy + g.line), R = g.radius() * sc.s;
    const int dx0 = sc.d(cx), dy0 = sc.d(cy);
    paintDisc(c, sc.S, X, Y, R, dx0, dy0, sc.d(cx + g.m), sc.d(cy + g.m),
              [&](double x, double y, int px, int py, Col& out) {
                  const double dx = (x - X) / R, dy = (y - Y) / R;
                  const double d = std::sqrt(dx * dx + dy * dy);
                  if (d > 1) return false;
                  out = stoneShade(colour, dx, dy);
                  if (style == DEAD) {
                      // faded into the board, crossed out
                      const Col under = wood.at(sc.at(px) - cx, sc.at(py) - cy, px - dx0, py - dy0);
                      out = mix(out, under, colour == 1 ? 0.55 : 0.45);
                      const double a = std::fabs(dx - dy) / 1.4142, b = std::fabs(dx + dy) / 1.4142;
                      const double half = 0.10;
                      if (d < 0.62 && (a < half || b < half)) out = DEAD_RED;
                  } else if (style == RINGED) {
                      if (std::fabs(d - 0.52) < 0.11) out = RING_BLUE;
                  }
                  return true;
              });
}

// A plain stone in its cell, as a stone on the board shows it.
void stoneCell(Canvas& c, const Scale& sc, const Geometry& g, const Wood& wood, int cx, int cy,
               int colour) {
    cellWood(c, sc, wood, cx, cy);
    cellLines(c, sc, g, cx, cy, ARMS, 0, 0);
    stone(c, sc, g, wood, cx, cy, colour, PLAIN);
}

// The four small marks, each filling its own square from (mx, my).
void marks(Canvas& c, const Scale& sc, const Geometry& g, const Wood& wood, int mx, int my) {
    const int k = g.k;
    auto square = [&](int sx, int sy, Col ring, Col inside) {
        const int x0 = sc.d(sx), x1 = sc.d(sx + k), y0 = sc.d(sy), y1 = sc.d(sy + k);
        fill(c, x0, y0, x1, y1, ring);
        fill(c, x0 + sc.lw, y0 + sc.lw, x1 - sc.lw, y1 - sc.lw, inside);
    };
    // last-move marks: a red dot on the middle of a stone, drawn inside the
    // square from the stone's own cell
    auto lastMove = [&](int sx, int sy, int colour) {
        const Canvas saved = c;
        c.cx0 = std::max(c.cx0, sc.d(sx)), c.cx1 = std::min(c.cx1, sc.d(sx + k));
        c.cy0 = std::max(c.cy0, sc.d(sy)), c.cy1 = std::min(c.cy1, sc.d(sy + k));
        if (c.cx0 < c.cx1 && c.cy0 < c.cy1) {
            const int cx = sx - g.off, cy = sy - g.off;
            stoneCell(c, sc, g, wood, cx, cy, colour);
            disc(c, sc.centre(cx + g.line), sc.centre(cy + g.line), 0.36 * k * sc.s, MARK_RED);
        }
        c.cx0 = saved.cx0, c.cx1 = saved.cx1, c.cy0 = saved.cy0, c.cy1 = saved.cy1;
    };
    square(mx, my, Col{22, 20, 18}, Col{246, 244, 238});     // 23 white mark
    lastMove(mx + k, my, 2);                                 // 27 on a white stone
    square(mx, my + k, Col{238, 232, 220}, Col{16, 16, 18}); // 22 black mark
    lastMove(mx + k, my + k, 1);                             // 26 on a black stone
}

void stoneSheet(Canvas& c, const Scale& sc, const Geometry& g, int height, int ox, int oy) {
    const Wood wood(g.m);
    const int m = g.m;
    // wood everywhere, cell by cell
    const int n = Wood::MAX_STREAKS;
    std::vector<double> across(size_t(std::max(0, c.cx1 - c.cx0)) * n);
    std::vector<int> cellX(size_t(std::max(0, c.cx1 - c.cx0)));
    std::vector<char> inside(cellX.size(), 0);
    for (int x = c.cx0; x < c.cx1; x++) {
        const int u = sc.own(x) - ox;
        if (u < 0 || u >= 4 * m) continue;
        inside[size_t(x - c.cx0)] = 1;
        cellX[size_t(x - c.cx0)] = ox + int(floorDiv(u, m)) * m;
        wood.across(sc.at(x) - cellX[size_t(x - c.cx0)], &across[size_t(x - c.cx0) * n]);
    }
    double a[n];
    for (int y = c.cy0; y < c.cy1; y++) {
        const int v = sc.own(y) - oy, row = int(floorDiv(v, m));
        if (v < 0 || v >= height) continue;
        const int cy = oy + row * m;
        wood.along(sc.at(y) - cy, a);
        for (int x = c.cx0; x < c.cx1; x++) {
            if (!inside[size_t(x - c.cx0)]) continue;
            const int cx = cellX[size_t(x - c.cx0)];
            c.at(x, y) = wood.at(a, &across[size_t(x - c.cx0) * n], x - sc.d(cx), y - sc.d(cy));
        }
    }
    auto touches = [&](int cx, int cy, int w, int h) {
        return sc.d(cx) < c.cx1 && sc.d(cx + w) > c.cx0 && sc.d(cy) < c.cy1 && sc.d(cy + h) > c.cy0;
    };
    for (int colour = 1; colour <= 2; colour++)
        for (int style = PLAIN; style <= RINGED; style++) {
            const int cx = ox + style * m, cy = oy + (colour - 1) * m;
            if (!touches(cx, cy, m, m)) continue;
            cellLines(c, sc, g, cx, cy, ARMS, 0, 0);
            stone(c, sc, g, wood, cx, cy, colour, StoneStyle(style));
        }
    if (touches(ox + 3 * m, oy, m, m)) {
        cellLines(c, sc, g, ox + 3 * m, oy, ARMS, 0, 0);
        star(c, sc, g, ox + 3 * m, oy);
    }
    if (touches(ox + 3 * m, oy + m, 2 * g.k, 2 * g.k)) marks(c, sc, g, wood, ox + 3 * m, oy + m);
}

// ---- frame bars: a rounded moulding of darker wood, grain along the bar
void frameBar(Canvas& c, const Scale& sc, bool vertical, int ox, int oy) {
    static const double profile[10] = {0.50, 0.72, 0.88, 0.98, 1.04, 1.04, 0.98, 0.88, 0.72, 0.50};
    const int ax0 = sc.d(ox), ay0 = sc.d(oy);
    for (int y = c.cy0; y < c.cy1; y++)
        for (int x = c.cx0; x < c.cx1; x++) {
            double a = sc.at(x) - ox, t = sc.at(y) - oy;
            int na = x - ax0, nt = y - ay0;
            if (vertical) std::swap(a, t), std::swap(na, nt);
            t = std::min(9.0, std::max(0.0, t));
            const int i = int(t);
            const double f = t - i;
            const double p = i >= 9 ? profile[9] : profile[i] * (1 - f) + profile[i + 1] * f;
            const double grain = 0.05 * std::sin(a * 0.045 + t * 0.7 + 2 * std::sin(a * 0.013)) +
                                 0.03 * std::sin(a * 0.21 + t * 1.9) +
                                 0.015 * hashNoise(na, nt, 99);
            c.at(x, y) = woodTone(FRAME_WOOD, p * (1 + grain));
        }
}

// ---- status panel background
// Rows 0-124 sit behind the names (dark and red text without a background of
// its own): light paper.  Rows 125-189 are the green board of the figures;
// rows 125-134 are also stretched over the middle, so they do not change
// from row to row.
void panelBack(Canvas& c, const Scale& sc, int ox, int oy) {
    const Col border{92, 58, 28}, gold{196, 156, 72}, darkGreen{0, 96, 0};
    const int bx = 14, by = 10, bw = 162, bh = 44;
    const int ax0 = sc.d(ox), ay0 = sc.d(oy);
    for (int Y = c.cy0; Y < c.cy1; Y++) {
        const int y = sc.own(Y) - oy;
        for (int X = c.cx0; X < c.cx1; X++) {
            const int x = sc.own(X) - ox;
            Col col;
            if (y < 125) {
                const bool edge = x < 3 || x > 186 || y < 3 || y > 121;
                const bool inner = x == 4 || x == 185 || y == 4 || y == 120;
                col = edge    ? border
                      : inner ? gold
                              : CREAM * (1 + 0.012 * hashNoise(X - ax0, Y - ay0, 5));
            } else {
                const bool edge = x < 3 || x > 186 || y > 186;
                const bool inner = x == 4 || x == 185 || y == 185;
                col = edge ? border : inner ? darkGreen : PANEL_GREEN;
            }
            // emblem: a corner of a board with a few stones
            if (x >= bx && x < bx + bw && y >= by && y < by + bh) {
                const bool rim = x == bx || x == bx + bw - 1 || y == by || y == by + bh - 1;
                col = rim ? border
                          : woodTone(WOOD, 1 + 0.04 * std::sin((sc.at(X) - ox) * 0.9) * 0.5 +
                                               0.015 * hashNoise(X - ax0, Y - ay0, 3));
            }
            c.at(X, Y) = col;
        }
    }
    const int top = sc.line(oy + by + 11), left = sc.line(ox + bx + 11);
    for (int i = 0; i < 8; i++) {
        const int lx = sc.line(ox + bx + 11 + i * 20);
        fill(c, lx, top, lx + sc.lw, sc.d(oy + by + bh - 1), LINE);
    }
    for (int j = 0; j < 2; j++) {
        const int ly = sc.line(oy + by + 11 + j * 20);
        fill(c, left, ly, sc.line(ox + bx + 11 + 7 * 20) + sc.lw, ly + sc.lw, LINE);
    }
    // (x, y): the layout pixel at the stone's centre
    auto stoneAt = [&](int x, int y, double R, int colour) {
        const double cx = sc.centre(ox + x), cy = sc.centre(oy + y), r = R * sc.s;
        paintDisc(c, sc.S, cx, cy, r, int(std::floor(cx - r - 1)), int(std::floor(cy - r - 1)),
                  int(std::ceil(cx + r + 2)), int(std::ceil(cy + r + 2)),
                  [&](double px, double py, int, int, Col& out) {
                      const double dx = (px - cx) / r, dy = (py - cy) / r;
                      if (dx * dx + dy * dy > 1) return false;
                      out = stoneShade(colour, dx, dy);
                      return true;
                  });
    };
    const double R = 9.5;
    stoneAt(bx + 51, by + 11, R, 1);
    stoneAt(bx + 71, by + 31, R, 2);
    stoneAt(bx + 91, by + 11, R, 1);
    stoneAt(bx + 111, by + 11, R, 2);
    stoneAt(bx + 111, by + 31, R, 1);
    // which name is which colour: a stone before each name line
    stoneAt(27, 71, 10, 1);
    stoneAt(27, 100, 10, 2);
    // lids behind the prisoner counts (window rows 307-327)
    stoneAt(39, 162, 22, 2);
    stoneAt(139, 162, 22, 1);
}

void drawInto(Canvas& c, int id, int ox, int oy) {
    const Scale sc(c.scale);
    switch (id) {
    case BACK1:
        panelBack(c, sc, ox, oy);
        break;
    case WAKUYOKO:
    case WAKUTATE:
        frameBar(c, sc, id == WAKUTATE, ox, oy);
        break;
    case BAN19:
    case BAN13:
    case BAN9:
        boardSheet(c, sc, kSizes[id - BAN19], ox, oy);
        break;
    case ISI19:
    case ISI13:
    case ISI9:
        stoneSheet(c, sc, kSizes[id - ISI19], kStoneHeights[id - ISI19], ox, oy);
        break;
    default:
        break;
    }
}

} // namespace

double clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

double hashNoise(int x, int y, int salt) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 65535.0 - 0.5;
}

// Wood brightened or darkened by f, the darker tones a little redder as real
// grain is.
Col woodTone(Col base, double f) {
    return {base.r * std::pow(f, 0.8), base.g * f, base.b * std::pow(f, 1.3)};
}

// The stone's own colour at normalised position (dx, dy) inside its disc.
Col stoneShade(int colour, double dx, double dy) {
    const double d2 = dx * dx + dy * dy;
    const double z = std::sqrt(std::max(0.0, 1 - d2));
    // light from the upper left, a little in front
    const double lx = -0.42, ly = -0.52, lz = 0.74;
    const double diff = std::max(0.0, dx * lx + dy * ly + z * lz);
    const double hx = lx, hy = ly, hz = lz + 1;
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double gloss =
        std::pow(std::max(0.0, (dx * hx + dy * hy + z * hz) / hl), colour == 1 ? 14 : 30);
    const double rim = smooth(0.86, 1.0, std::sqrt(d2));
    if (colour == 1) {
        // slate: a soft sheen and a blurred highlight up and to the left,
        // the centre itself stays dark
        const double hx2 = dx + 0.42, hy2 = dy + 0.46;
        const double spot = std::exp(-(hx2 * hx2 + hy2 * hy2) / 0.09);
        Col c = BLACK_BASE + Col{30, 30, 34} * (diff * diff) + Col{96, 96, 102} * spot +
                Col{40, 40, 44} * gloss * 0.3;
        return c * (1 - 0.25 * rim);
    }
    Col c = WHITE_BASE * (0.72 + 0.28 * diff) + Col{14, 14, 14} * gloss;
    return c * (1 - 0.14 * rim);
}

// The wood repeats with the cell size in both directions, because single
// cells (stones, bare points after a capture) are later copied anywhere onto
// the board sheet and must match what is around them.  Fine straight grain
// runs down the board.
Wood::Wood(int m_) : m(m_) {
    Rng r{uint32_t(m_)};
    const int n = m_ / 4 + 2;
    for (int i = 0; i < n; i++)
        streaks.push_back(
            {r.next() * m_, 0.5 + r.next() * 1.1, 0.025 + r.next() * 0.055, r.next() * 6.2832});
}

void Wood::across(double u, double* g) const {
    u = std::fmod(std::fmod(u, m) + m, m);
    for (size_t i = 0; i < streaks.size(); i++) {
        const Streak& s = streaks[i];
        double d = std::fabs(u - s.pos);
        d = std::min(d, m - d);
        g[i] = std::exp(-(d * d) / (s.width * s.width));
    }
}

void Wood::along(double v, double* a) const {
    v = std::fmod(std::fmod(v, m) + m, m);
    for (size_t i = 0; i < streaks.size(); i++)
        a[i] = 0.65 + 0.35 * std::sin(6.2832 * v / m + streaks[i].phase);
}

Col Wood::at(const double* a, const double* g, int nu, int nv) const {
    double f = 1.0;
    for (size_t i = 0; i < streaks.size(); i++) f -= streaks[i].depth * a[i] * g[i];
    f += 0.018 * hashNoise(nu, nv, m) + 0.01 * hashNoise(nu, nv / 3, m + 7);
    return woodTone(WOOD, f);
}

Col Wood::at(double u, double v, int nu, int nv) const {
    double a[MAX_STREAKS], g[MAX_STREAKS];
    along(v, a);
    across(u, g);
    return at(a, g, nu, nv);
}

Col Wood::at(int u, int v) const {
    u = ((u % m) + m) % m;
    v = ((v % m) + m) % m;
    return at(double(u), double(v), u, v);
}

const char* fileName(int id) {
    static const char* const names[COUNT] = {"BACK1.BMP", "WAKUYOKO.BMP", "WAKUTATE.BMP",
                                             "BAN19.BMP", "BAN13.BMP",    "BAN9.BMP",
                                             "ISI19.BMP", "ISI13.BMP",    "ISI9.BMP"};
    return id >= 0 && id < COUNT ? names[id] : "";
}

void size(int id, int* w, int* h) {
    *w = *h = 0;
    if (id == BACK1) *w = *h = 190;
    if (id == WAKUYOKO) *w = 430, *h = 10;
    if (id == WAKUTATE) *w = 10, *h = 430;
    if (id >= BAN19 && id <= BAN9) {
        const Geometry& g = kSizes[id - BAN19];
        *w = g.n * g.m, *h = 3 * g.m;
    }
    if (id >= ISI19 && id <= ISI9) *w = 4 * kSizes[id - ISI19].m, *h = kStoneHeights[id - ISI19];
}

int dev(long long x, int scale) {
    return int(floorDiv(x * scale + 128, 256));
}

Canvas drawWhole(int id) {
    int w, h;
    size(id, &w, &h);
    Canvas c(0, 0, w, h, 256);
    drawInto(c, id, 0, 0);
    return c;
}

std::vector<uint32_t> drawPart(int id, int scale, int ox, int oy, int sx, int sy, int sw, int sh,
                               int* w, int* h) {
    const int x0 = dev(ox + sx, scale), y0 = dev(oy + sy, scale);
    *w = std::max(0, dev(ox + sx + sw, scale) - x0);
    *h = std::max(0, dev(oy + sy + sh, scale) - y0);
    Canvas c(x0, y0, *w, *h, scale);
    drawInto(c, id, ox, oy);
    std::vector<uint32_t> out(c.px.size());
    auto byte = [](double v) { return uint32_t(std::lround(std::min(255.0, std::max(0.0, v)))); };
    for (size_t i = 0; i < out.size(); i++)
        out[i] = byte(c.px[i].r) << 16 | byte(c.px[i].g) << 8 | byte(c.px[i].b);
    return out;
}

} // namespace pictures
