// The generated pictures: 8-bit uncompressed bitmaps of the sizes the
// painters copy from, and cells that join the board sheet without a seam.
#include "platform/pictures.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Bmp {
    int w = 0, h = 0, bits = 0, compression = -1;
    std::vector<uint8_t> index; // top row first
    std::vector<uint32_t> palette;
    int at(int x, int y) const { return index[size_t(y) * w + x]; }
    uint32_t rgb(int x, int y) const { return palette[at(x, y)]; }
    int light(int x, int y) const {
        const uint32_t c = rgb(x, y);
        return int(((c >> 16) & 255) * 30 + ((c >> 8) & 255) * 59 + (c & 255) * 11) / 100;
    }
};

uint32_t le(const std::vector<uint8_t>& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--) v = v << 8 | b[at + i];
    return v;
}

// Read from the current directory, where the build puts them beside the tests.
Bmp load(const std::string& name) {
    Bmp bmp;
    FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return bmp;
    std::vector<uint8_t> b;
    for (int c; (c = std::fgetc(f)) != EOF;) b.push_back(uint8_t(c));
    std::fclose(f);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return bmp;
    const uint32_t offset = le(b, 10, 4);
    bmp.w = int(le(b, 18, 4));
    bmp.h = int(le(b, 22, 4));
    bmp.bits = int(le(b, 28, 2));
    bmp.compression = int(le(b, 30, 4));
    if (bmp.bits != 8) return bmp;
    for (int i = 0; i < 256; i++) bmp.palette.push_back(le(b, 54 + 4 * size_t(i), 3));
    const int stride = (bmp.w + 3) & ~3;
    if (b.size() < offset + size_t(stride) * bmp.h) return bmp;
    bmp.index.resize(size_t(bmp.w) * bmp.h);
    for (int y = 0; y < bmp.h; y++)
        for (int x = 0; x < bmp.w; x++)
            bmp.index[size_t(y) * bmp.w + x] = b[offset + size_t(bmp.h - 1 - y) * stride + x];
    return bmp;
}

TEST(Pictures, EightBitUncompressedOfTheRightSizes) {
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"BACK1.BMP", 190, 190}, {"WAKUYOKO.BMP", 430, 10}, {"WAKUTATE.BMP", 10, 430},
        {"BAN19.BMP", 399, 63},  {"BAN13.BMP", 390, 90},    {"BAN9.BMP", 360, 120},
        {"ISI19.BMP", 84, 42},   {"ISI13.BMP", 120, 60},    {"ISI9.BMP", 160, 85}};
    for (const Case& c : cases) {
        const Bmp b = load(c.name);
        EXPECT_EQ(b.w, c.w) << c.name;
        EXPECT_EQ(b.h, c.h) << c.name;
        EXPECT_EQ(b.bits, 8) << c.name;
        EXPECT_EQ(b.compression, 0) << c.name;
        EXPECT_FALSE(b.index.empty()) << c.name;
    }
}

TEST(Pictures, StoneCellsCarryTheBoardsWoodAndMarksTheStonesCentre) {
    struct Size {
        int n, m, k, off;
    };
    for (const Size s : {Size{19, 21, 9, 6}, Size{13, 30, 11, 10}, Size{9, 40, 15, 13}}) {
        SCOPED_TRACE(s.n);
        const Bmp isi = load("ISI" + std::to_string(s.n) + ".BMP");
        const Bmp ban = load("BAN" + std::to_string(s.n) + ".BMP");
        ASSERT_FALSE(isi.index.empty());
        ASSERT_FALSE(ban.index.empty());
        const int m = s.m;
        // corners of every stone and of the star cell: the inner board piece's wood
        for (int col = 0; col < 4; col++)
            for (int row = 0; row < (col == 3 ? 1 : 2); row++)
                for (int dy : {0, 1, m - 2, m - 1})
                    for (int dx : {0, 1, m - 2, m - 1})
                        EXPECT_EQ(isi.at(col * m + dx, row * m + dy), ban.at(m + dx, m + dy))
                            << "cell " << col << "," << row << " pixel " << dx << "," << dy;
        // the inner piece repeats along the row, so any bare point matches
        for (int x = 1; x < s.n - 1; x++)
            for (int d = 0; d < m; d += 3)
                EXPECT_EQ(ban.at(x * m + d, m + 1), ban.at(m + d, m + 1)) << x;
        // centres: black dark, white light, board wood in between
        const int c = m / 2;
        EXPECT_LT(isi.light(c, c), 60);
        EXPECT_GT(isi.light(c, m + c), 200);
        EXPECT_GT(ban.light(m + 2, m + 2), 120);
        EXPECT_LT(ban.light(m + 2, m + 2), 220);
        // last-move marks lie on the stone's own pixels at their corners
        EXPECT_EQ(isi.at(3 * m + s.k, m + s.k), isi.at(s.off, s.off)); // 26, black
        EXPECT_EQ(isi.at(3 * m + s.k, m), isi.at(s.off, m + s.off));   // 27, white
        // the small marks: a dark square with a light rim and the reverse
        EXPECT_LT(isi.light(3 * m + s.k / 2, m + s.k + s.k / 2), 60); // 22 black
        EXPECT_GT(isi.light(3 * m, m + s.k), 180);
        EXPECT_GT(isi.light(3 * m + s.k / 2, m + s.k / 2), 200); // 23 white
        EXPECT_LT(isi.light(3 * m, m), 60);
    }
}

TEST(Pictures, PanelMiddleRowsAreAllAlike) {
    // rows 125-134 are stretched over 130 rows: they must not differ
    const Bmp back = load("BACK1.BMP");
    ASSERT_FALSE(back.index.empty());
    for (int y = 126; y < 135; y++)
        for (int x = 0; x < 190; x++) ASSERT_EQ(back.at(x, y), back.at(x, 125)) << x << "," << y;
    // green where the figures are written
    EXPECT_EQ(back.rgb(60, 130), 0x008000u);
}

// Drawn at other scales, the pieces still meet as at scale 1: a bare point
// or a stone drawn on its own, wherever the layout puts it on the device
// pixels, shows the wood and lines the board row has there.  Scales in
// 1/256: 1.5, 1.5625 (a window of 1000 pixels), 2, 2.5, 3.
TEST(Pictures, PartsDrawnAtAnyScaleMeetTheBoardRow) {
    using namespace pictures;
    struct Size {
        int ban, isi, m, left, top;
    };
    const Size sizes[] = {
        {BAN19, ISI19, 21, 220, 21}, {BAN13, ISI13, 30, 220, 25}, {BAN9, ISI9, 40, 230, 30}};
    for (int scale : {384, 400, 512, 640, 768}) {
        for (const Size& z : sizes) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " cell " << z.m);
            int bw, bh;
            size(z.ban, &bw, &bh);
            const int n = bw / z.m, top = z.top + z.m; // the second row of the board
            int rw, rh;
            const std::vector<uint32_t> row =
                drawPart(z.ban, scale, z.left, top - z.m, 0, z.m, bw, z.m, &rw, &rh);
            const int rx = dev(z.left, scale);
            for (int col = 1; col < n - 1; col++) {
                const int x = z.left + col * z.m;
                int w, h;
                // a bare inner point, from the board sheet's second cell
                const std::vector<uint32_t> bare =
                    drawPart(z.ban, scale, x - z.m, top - z.m, z.m, z.m, z.m, z.m, &w, &h);
                // a black stone, from the stone sheet's first cell
                const std::vector<uint32_t> stone =
                    drawPart(z.isi, scale, x, top, 0, 0, z.m, z.m, &w, &h);
                ASSERT_EQ(dev(x, scale) - rx + w, dev(x + z.m, scale) - rx);
                const double s = scale / 256.0, r = (z.m / 2.0 - 0.25) * s + 1.5;
                const double c = ((z.m / 2) + 0.5) * s;
                int differ = 0, outside = 0;
                for (int y = 0; y < h; y++)
                    for (int i = 0; i < w; i++) {
                        const uint32_t want = row[size_t(y) * rw + (dev(x, scale) - rx + i)];
                        if (bare[size_t(y) * w + i] != want) differ++;
                        if (std::hypot(i + 0.5 - c, y + 0.5 - c) < r) continue;
                        outside++;
                        if (stone[size_t(y) * w + i] != want) differ++;
                    }
                EXPECT_EQ(differ, 0) << "column " << col;
                EXPECT_GT(outside, 0);
            }
        }
    }
}

} // namespace
