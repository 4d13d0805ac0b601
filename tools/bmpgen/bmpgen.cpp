// Draws the program's pictures: the nine 8-bit board, stone, frame and panel
// bitmaps and the window icon.  Run at build time; the output depends on
// nothing but this file, so every build gets the same bytes.
//
//   bmpgen DIR...   writes every picture into each DIR
//
// Everything is painted in true colour first (shapes anti-aliased by
// supersampling against the wood under them) and then mapped to one fixed
// 256-colour palette built from the tones the pictures use.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Col {
    double r, g, b;
};
Col operator+(Col a, Col b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Col operator*(Col a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
Col mix(Col a, Col b, double t) {
    return a * (1 - t) + b * t;
}
double clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
double smooth(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

struct Image {
    int w = 0, h = 0;
    std::vector<Col> px;
    Image(int w_, int h_, Col fill = {0, 0, 0}) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
    Col& at(int x, int y) { return px[size_t(y) * w + x]; }
};

// ---- tones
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

// A small deterministic generator (the pictures must not change between builds).
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    }
};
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

// The board's wood as a function of the position inside a cell.  It repeats
// with the cell size in both directions, because single cells (stones, bare
// points after a capture) are later copied anywhere onto the board sheet and
// must match what is around them.  Fine straight grain runs down the board.
struct Wood {
    int m;
    struct Streak {
        double pos, width, depth, phase;
    };
    std::vector<Streak> streaks;
    explicit Wood(int m_) : m(m_) {
        Rng r{uint32_t(m_)};
        const int n = m_ / 4 + 2;
        for (int i = 0; i < n; i++)
            streaks.push_back(
                {r.next() * m_, 0.5 + r.next() * 1.1, 0.025 + r.next() * 0.055, r.next() * 6.2832});
    }
    Col at(int u, int v) const {
        u = ((u % m) + m) % m;
        v = ((v % m) + m) % m;
        double f = 1.0;
        for (const Streak& s : streaks) {
            double d = std::fabs(u - s.pos);
            d = std::min(d, m - d);
            const double along = 0.65 + 0.35 * std::sin(6.2832 * v / m + s.phase);
            f -= s.depth * along * std::exp(-(d * d) / (s.width * s.width));
        }
        f += 0.018 * hashNoise(u, v, m) + 0.01 * hashNoise(u, v / 3, m + 7);
        return woodTone(WOOD, f);
    }
};

// ---- shapes, supersampled
constexpr int SS = 4;

// Coverage-weighted colour of a shape over one pixel.  shade(x, y) returns
// false outside the shape.
template <class F> bool sample(int px, int py, F shade, Col& out, double& cov) {
    Col acc{0, 0, 0};
    int n = 0;
    for (int j = 0; j < SS; j++)
        for (int i = 0; i < SS; i++) {
            const double x = px + (i + 0.5) / SS, y = py + (j + 0.5) / SS;
            Col c;
            if (shade(x, y, c)) {
                acc = acc + c;
                n++;
            }
        }
    if (n == 0) return false;
    out = acc * (1.0 / n);
    cov = double(n) / (SS * SS);
    return true;
}
template <class F> void paintShape(Image& img, int x0, int y0, int w, int h, F shade) {
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) {
            Col c;
            double cov;
            if (sample(x, y, shade, c, cov)) img.at(x, y) = mix(img.at(x, y), c, cov);
        }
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

struct Geometry {
    int n, m, k, off, line; // board lines, cell, mark size and offset, line pixel
    double radius() const { return m / 2.0 - 0.25; }
    double centre() const { return line + 0.5; }
};

// ---- board pieces
enum { ARM_L = 1, ARM_R = 2, ARM_U = 4, ARM_D = 8 };
// Lines of one cell: the arms present, and whether the horizontal or the
// vertical line is the board's edge (drawn two pixels wide, on the inside).
void drawCellWood(Image& img, const Wood& wood, int ox, int oy, int m) {
    for (int v = 0; v < m; v++)
        for (int u = 0; u < m; u++) img.at(ox + u, oy + v) = wood.at(u, v);
}
void drawCellLines(Image& img, const Geometry& g, int ox, int oy, int arms, int hEdge, int vEdge) {
    const int L = g.line, m = g.m;
    const int x0 = (arms & ARM_L) ? 0 : L, x1 = (arms & ARM_R) ? m - 1 : L;
    const int y0 = (arms & ARM_U) ? 0 : L, y1 = (arms & ARM_D) ? m - 1 : L;
    // the edge line grows towards the board's inside
    const int hy2 = hEdge ? ((arms & ARM_U) ? L - 1 : L + 1) : L;
    const int vx2 = vEdge ? ((arms & ARM_L) ? L - 1 : L + 1) : L;
    for (int x = x0; x <= x1; x++)
        for (int y = std::min(L, hy2); y <= std::max(L, hy2); y++) img.at(ox + x, oy + y) = LINE;
    for (int y = y0; y <= y1; y++)
        for (int x = std::min(L, vx2); x <= std::max(L, vx2); x++) img.at(ox + x, oy + y) = LINE;
}
void drawStar(Image& img, const Geometry& g, int ox, int oy) {
    const double c = g.centre(), r = 0.12 * g.m + 0.55;
    paintShape(img, ox, oy, g.m, g.m, [&](double x, double y, Col& out) {
        const double dx = x - ox - c, dy = y - oy - c;
        if (dx * dx + dy * dy > r * r) return false;
        out = LINE;
        return true;
    });
}

Image boardSheet(const Geometry& g) {
    const Wood wood(g.m);
    Image img(g.n * g.m, 3 * g.m);
    for (int row = 0; row < 3; row++)
        for (int col = 0; col < g.n; col++) {
            const int ox = col * g.m, oy = row * g.m;
            drawCellWood(img, wood, ox, oy, g.m);
            int arms = ARM_L | ARM_R | ARM_U | ARM_D;
            if (col == 0) arms &= ~ARM_L;
            if (col == g.n - 1) arms &= ~ARM_R;
            if (row == 0) arms &= ~ARM_U;
            if (row == 2) arms &= ~ARM_D;
            drawCellLines(img, g, ox, oy, arms, row != 1, col == 0 || col == g.n - 1);
        }
    return img;
}

// ---- stone sheet
enum StoneStyle { PLAIN, DEAD, RINGED };
void drawStone(Image& img, const Geometry& g, const Wood& wood, int ox, int oy, int colour,
               StoneStyle style) {
    const double c = g.centre(), R = g.radius();
    paintShape(img, ox, oy, g.m, g.m, [&](double x, double y, Col& out) {
        const double dx = (x - ox - c) / R, dy = (y - oy - c) / R;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > 1) return false;
        out = stoneShade(colour, dx, dy);
        if (style == DEAD) {
            // faded into the board, crossed out
            out = mix(out, wood.at(int(x - ox), int(y - oy)), colour == 1 ? 0.55 : 0.45);
            const double a = std::fabs(dx - dy) / 1.4142, b = std::fabs(dx + dy) / 1.4142;
            const double half = 0.10;
            if (d < 0.62 && (a < half || b < half)) out = DEAD_RED;
        } else if (style == RINGED) {
            if (std::fabs(d - 0.52) < 0.11) out = RING_BLUE;
        }
        return true;
    });
}

// The four small marks, each filling its own square.
void drawMarks(Image& img, const Geometry& g, const Image& blackCell, const Image& whiteCell,
               int ox, int oy) {
    const int k = g.k;
    auto square = [&](int sx, int sy, Col ring, Col fill) {
        for (int y = 0; y < k; y++)
            for (int x = 0; x < k; x++)
                img.at(sx + x, sy + y) =
                    (x == 0 || y == 0 || x == k - 1 || y == k - 1) ? ring : fill;
    };
    // last-move marks: a red dot on the stone's own centre pixels
    auto lastMove = [&](int sx, int sy, const Image& stone) {
        for (int y = 0; y < k; y++)
            for (int x = 0; x < k; x++)
                img.at(sx + x, sy + y) = stone.px[size_t(g.off + y) * g.m + g.off + x];
        const double c = k / 2.0, r = 0.36 * k;
        paintShape(img, sx, sy, k, k, [&](double x, double y, Col& out) {
            const double dx = x - sx - c, dy = y - sy - c;
            if (dx * dx + dy * dy > r * r) return false;
            out = MARK_RED;
            return true;
        });
    };
    square(ox, oy, Col{22, 20, 18}, Col{246, 244, 238});     // 23 white mark
    lastMove(ox + k, oy, whiteCell);                         // 27 on a white stone
    square(ox, oy + k, Col{238, 232, 220}, Col{16, 16, 18}); // 22 black mark
    lastMove(ox + k, oy + k, blackCell);                     // 26 on a black stone
}

Image stoneSheet(const Geometry& g, int height) {
    const Wood wood(g.m);
    const int m = g.m;
    Image img(4 * m, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < 4 * m; x++) img.at(x, y) = wood.at(x, y);
    for (int colour = 1; colour <= 2; colour++) {
        const int oy = (colour - 1) * m;
        drawCellLines(img, g, 0, oy, ARM_L | ARM_R | ARM_U | ARM_D, 0, 0);
        drawStone(img, g, wood, 0, oy, colour, PLAIN);
        drawCellLines(img, g, m, oy, ARM_L | ARM_R | ARM_U | ARM_D, 0, 0);
        drawStone(img, g, wood, m, oy, colour, DEAD);
        drawCellLines(img, g, 2 * m, oy, ARM_L | ARM_R | ARM_U | ARM_D, 0, 0);
        drawStone(img, g, wood, 2 * m, oy, colour, RINGED);
    }
    drawCellLines(img, g, 3 * m, 0, ARM_L | ARM_R | ARM_U | ARM_D, 0, 0);
    drawStar(img, g, 3 * m, 0);
    Image black(m, m), white(m, m);
    for (int y = 0; y < m; y++)
        for (int x = 0; x < m; x++) {
            black.at(x, y) = img.at(x, y);
            white.at(x, y) = img.at(x, m + y);
        }
    drawMarks(img, g, black, white, 3 * m, m);
    return img;
}

// ---- frame bars: a rounded moulding of darker wood, grain along the bar
Image frameBar(bool vertical) {
    const int len = 430, th = 10;
    Image img(vertical ? th : len, vertical ? len : th);
    static const double profile[th] = {0.50, 0.72, 0.88, 0.98, 1.04, 1.04, 0.98, 0.88, 0.72, 0.50};
    for (int a = 0; a < len; a++)
        for (int t = 0; t < th; t++) {
            const double grain = 0.05 * std::sin(a * 0.045 + t * 0.7 + 2 * std::sin(a * 0.013)) +
                                 0.03 * std::sin(a * 0.21 + t * 1.9) + 0.015 * hashNoise(a, t, 99);
            const Col c = woodTone(FRAME_WOOD, profile[t] * (1 + grain));
            if (vertical)
                img.at(t, a) = c;
            else
                img.at(a, t) = c;
        }
    return img;
}

// ---- status panel background
// Rows 0-124 sit behind the names (dark and red text without a background of
// its own): light paper.  Rows 125-189 are the green board of the figures;
// rows 125-134 are also stretched over the middle, so they do not change
// from row to row.
Image panelBack() {
    Image img(190, 190);
    const Col border{92, 58, 28}, gold{196, 156, 72}, darkGreen{0, 96, 0};
    for (int y = 0; y < 190; y++)
        for (int x = 0; x < 190; x++) {
            Col c;
            if (y < 125) {
                const bool edge = x < 3 || x > 186 || y < 3 || y > 121;
                const bool inner = x == 4 || x == 185 || y == 4 || y == 120;
                c = edge ? border : inner ? gold : CREAM * (1 + 0.012 * hashNoise(x, y, 5));
            } else {
                const bool edge = x < 3 || x > 186 || y > 186;
                const bool inner = x == 4 || x == 185 || y == 185;
                c = edge ? border : inner ? darkGreen : PANEL_GREEN;
            }
            img.at(x, y) = c;
        }
    // emblem: a corner of a board with a few stones
    const int bx = 14, by = 10, bw = 162, bh = 44;
    for (int y = by; y < by + bh; y++)
        for (int x = bx; x < bx + bw; x++) {
            const bool rim = x == bx || x == bx + bw - 1 || y == by || y == by + bh - 1;
            img.at(x, y) = rim ? border
                               : woodTone(WOOD, 1 + 0.04 * std::sin(x * 0.9) * 0.5 +
                                                    0.015 * hashNoise(x, y, 3));
        }
    for (int i = 0; i < 8; i++) {
        const int lx = bx + 11 + i * 20;
        for (int y = by + 11; y < by + bh - 1; y++) img.at(lx, y) = LINE;
    }
    for (int j = 0; j < 2; j++) {
        const int ly = by + 11 + j * 20;
        for (int x = bx + 11; x <= bx + 11 + 7 * 20; x++) img.at(x, ly) = LINE;
    }
    auto stone = [&](double cx, double cy, double R, int colour) {
        paintShape(img, int(cx - R - 1), int(cy - R - 1), int(2 * R + 3), int(2 * R + 3),
                   [&](double x, double y, Col& out) {
                       const double dx = (x - cx) / R, dy = (y - cy) / R;
                       if (dx * dx + dy * dy > 1) return false;
                       out = stoneShade(colour, dx, dy);
                       return true;
                   });
    };
    const double R = 9.5;
    stone(bx + 51.5, by + 11.5, R, 1);
    stone(bx + 71.5, by + 31.5, R, 2);
    stone(bx + 91.5, by + 11.5, R, 1);
    stone(bx + 111.5, by + 11.5, R, 2);
    stone(bx + 111.5, by + 31.5, R, 1);
    // which name is which colour: a stone before each name line
    stone(27.5, 71.5, 10, 1);
    stone(27.5, 100.5, 10, 2);
    // lids behind the prisoner counts (window rows 307-327)
    stone(39.5, 162.5, 22, 2);
    stone(139.5, 162.5, 22, 1);
    return img;
}

// ---- palette
std::vector<Col> buildPalette() {
    std::vector<Col> p;
    auto add = [&](Col c) { p.push_back(c); };
    for (int i = 0; i < 14; i++) add(woodTone(WOOD, 0.2 + 0.55 * i / 14.0));
    for (int i = 0; i < 66; i++) add(woodTone(WOOD, 0.75 + 0.35 * i / 65.0));
    add(LINE);
    for (int i = 0; i < 30; i++) add(Col{1, 1, 1} * (255.0 * i / 29.0));
    for (int i = 0; i < 12; i++) add(BLACK_BASE + Col{1, 1, 1.05} * (6.0 * i));
    for (int i = 0; i < 24; i++) add(WHITE_BASE * (0.66 + 0.40 * i / 23.0));
    for (int i = 1; i < 20; i++) add(mix(WOOD, BLACK_BASE, i / 20.0));
    for (int i = 1; i < 14; i++) add(mix(WOOD, WHITE_BASE, i / 14.0));
    for (int i = 1; i < 7; i++) add(mix(WOOD * 0.9, WHITE_BASE * 0.8, i / 7.0));
    add(MARK_RED);
    for (int i = 1; i < 7; i++) add(mix(MARK_RED, BLACK_BASE, i / 7.0));
    for (int i = 1; i < 7; i++) add(mix(MARK_RED, WHITE_BASE, i / 7.0));
    add(RING_BLUE);
    for (int i = 1; i < 5; i++) add(mix(RING_BLUE, BLACK_BASE, i / 5.0));
    for (int i = 1; i < 5; i++) add(mix(RING_BLUE, WHITE_BASE, i / 5.0));
    add(DEAD_RED);
    for (int i = 1; i < 4; i++) add(mix(DEAD_RED, WOOD, i / 4.0));
    add(PANEL_GREEN);
    add(Col{0, 96, 0});
    for (int i = 0; i < 4; i++) add(CREAM * (0.98 + 0.02 * i / 3.0));
    add(Col{92, 58, 28});
    add(Col{196, 156, 72});
    for (int i = 0; i < 24; i++) add(woodTone(FRAME_WOOD, 0.45 + 0.68 * i / 23.0));
    add(Col{246, 244, 238});
    add(Col{238, 232, 220});
    add(Col{22, 20, 18});
    while (p.size() < 256) add(Col{0, 0, 0});
    if (p.size() > 256) {
        std::fprintf(stderr, "bmpgen: palette has %zu colours\n", p.size());
        std::exit(1);
    }
    return p;
}

uint8_t nearest(const std::vector<Col>& pal, Col c) {
    int best = 0;
    double bestD = 1e30;
    for (int i = 0; i < 256; i++) {
        const double dr = pal[i].r - c.r, dg = pal[i].g - c.g, db = pal[i].b - c.b;
        const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestD) bestD = d, best = i;
    }
    return uint8_t(best);
}

uint8_t byteOf(double v) {
    return uint8_t(std::lround(std::min(255.0, std::max(0.0, v))));
}

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// 8-bit uncompressed Windows bitmap, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> bmp8(const Image& img, const std::vector<Col>& pal) {
    const int stride = (img.w + 3) & ~3;
    const uint32_t offset = 14 + 40 + 256 * 4, dataSize = uint32_t(stride) * img.h;
    std::vector<uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    put32(b, offset + dataSize);
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, uint32_t(img.w));
    put32(b, uint32_t(img.h));
    put16(b, 1);
    put16(b, 8);
    put32(b, 0); // BI_RGB
    put32(b, dataSize);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 256);
    put32(b, 0);
    for (const Col& c : pal) {
        b.push_back(byteOf(c.b));
        b.push_back(byteOf(c.g));
        b.push_back(byteOf(c.r));
        b.push_back(0);
    }
    for (int y = img.h - 1; y >= 0; y--) {
        for (int x = 0; x < img.w; x++) {
            const Col c = img.px[size_t(y) * img.w + x];
            b.push_back(
                nearest(pal, Col{double(byteOf(c.r)), double(byteOf(c.g)), double(byteOf(c.b))}));
        }
        for (int x = img.w; x < stride; x++) b.push_back(0);
    }
    return b;
}

// ---- the window icon, a PNG with an alpha channel (stored, not deflated)
uint32_t crcTable[256];
uint32_t crc32(const uint8_t* p, size_t n, uint32_t c = 0xffffffffu) {
    if (!crcTable[1])
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t v = i;
            for (int k = 0; k < 8; k++) v = (v & 1) ? 0xedb88320u ^ (v >> 1) : v >> 1;
            crcTable[i] = v;
        }
    for (size_t i = 0; i < n; i++) c = crcTable[(c ^ p[i]) & 0xff] ^ (c >> 8);
    return c;
}
void putBE32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBE32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBE32(out, crc32(body.data(), body.size()) ^ 0xffffffffu);
}
// S pixels square; drawn for 48 and scaled for the other sizes of the
// desktop's icon theme.
std::vector<uint8_t> iconPng(int S) {
    const double k = S / 48.0;
    Image img(S, S, Col{0, 0, 0});
    std::vector<double> alpha(size_t(S) * S, 0);
    // a rounded square of board wood with two lines, a black and a white stone
    const Wood wood(16);
    const double corner = 6.0 * k, halfLine = std::max(1.0, std::round(k)) / 2;
    auto onLine = [&](int p) {
        return std::fabs(p + 0.5 - 15.5 * k) < halfLine || std::fabs(p + 0.5 - 32.5 * k) < halfLine;
    };
    for (int y = 0; y < S; y++)
        for (int x = 0; x < S; x++) {
            const double cx = std::clamp(x + 0.5, corner, S - corner),
                         cy = std::clamp(y + 0.5, corner, S - corner);
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            alpha[size_t(y) * S + x] = clamp01(corner - d + 0.5);
            img.at(x, y) = wood.at(int(x / k), int(y / k));
            if (onLine(x) || onLine(y)) img.at(x, y) = LINE;
        }
    auto stone = [&](double cx, double cy, double R, int colour) {
        paintShape(img, 0, 0, S, S, [&](double x, double y, Col& out) {
            const double dx = (x - cx) / R, dy = (y - cy) / R;
            if (dx * dx + dy * dy > 1) return false;
            out = stoneShade(colour, dx, dy);
            return true;
        });
    };
    stone(15.5 * k, 15.5 * k, 12.5 * k, 1);
    stone(32.5 * k, 32.5 * k, 12.5 * k, 2);
    std::vector<uint8_t> raw;
    for (int y = 0; y < S; y++) {
        raw.push_back(0);
        for (int x = 0; x < S; x++) {
            const Col c = img.at(x, y);
            raw.push_back(byteOf(c.r));
            raw.push_back(byteOf(c.g));
            raw.push_back(byteOf(c.b));
            raw.push_back(byteOf(255 * alpha[size_t(y) * S + x]));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, bsum = 0;
    for (uint8_t v : raw) a = (a + v) % 65521, bsum = (bsum + a) % 65521;
    for (size_t pos = 0; pos < raw.size();) {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        put16(z, uint32_t(n));
        put16(z, uint32_t(~n & 0xffff));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    }
    putBE32(z, (bsum << 16) | a);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    putBE32(ihdr, S);
    putBE32(ihdr, S);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

} // namespace

// The icon in every size of the desktop's icon theme, as
// DIR/NxN/apps/igo.png.
int writeIcons(const std::string& dir) {
    for (int S : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string path = dir;
        for (const std::string& part :
             {std::to_string(S) + "x" + std::to_string(S), std::string("apps")}) {
            path += "/" + part;
            mkdir(path.c_str(), 0777);
        }
        path += "/igo.png";
        if (!writeFile(path, iconPng(S))) {
            std::fprintf(stderr, "bmpgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bmpgen DIR...\n       bmpgen --icons DIR\n");
        return 2;
    }
    if (std::string(argv[1]) == "--icons") {
        if (argc != 3) return 2;
        mkdir(argv[2], 0777);
        return writeIcons(argv[2]);
    }
    const std::vector<Col> pal = buildPalette();
    struct Out {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Out> outs;
    outs.push_back({"BACK1.BMP", bmp8(panelBack(), pal)});
    outs.push_back({"WAKUYOKO.BMP", bmp8(frameBar(false), pal)});
    outs.push_back({"WAKUTATE.BMP", bmp8(frameBar(true), pal)});
    const Geometry sizes[3] = {{19, 21, 9, 6, 10}, {13, 30, 11, 10, 15}, {9, 40, 15, 13, 20}};
    const int stoneHeights[3] = {42, 60, 85};
    for (int i = 0; i < 3; i++) {
        const std::string n = std::to_string(sizes[i].n);
        outs.push_back({nullptr, bmp8(boardSheet(sizes[i]), pal)});
        outs.back().name = i == 0 ? "BAN19.BMP" : i == 1 ? "BAN13.BMP" : "BAN9.BMP";
        outs.push_back({i == 0   ? "ISI19.BMP"
                        : i == 1 ? "ISI13.BMP"
                                 : "ISI9.BMP",
                        bmp8(stoneSheet(sizes[i], stoneHeights[i]), pal)});
    }
    outs.push_back({"igo.png", iconPng(48)});
    for (int a = 1; a < argc; a++) {
        mkdir(argv[a], 0777);
        for (const Out& o : outs) {
            const std::string path = std::string(argv[a]) + "/" + o.name;
            if (!writeFile(path, o.bytes)) {
                std::fprintf(stderr, "bmpgen: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
