// Writes the program's pictures: the nine 8-bit board, stone, frame and panel
// bitmaps and the window icon.  Run at build time; the output depends on
// nothing but the drawing (src/platform/pictures.cpp) and this file, so every
// build gets the same bytes.
//
//   bmpgen DIR...            writes every picture into each DIR
//   bmpgen --icons DIR       the icon in the sizes of the desktop's icon theme
//   bmpgen --digests FILE    a header with the size and digest of each picture
//
// The pictures are drawn in true colour at scale 1 and then mapped to one
// fixed 256-colour palette built from the tones the pictures use.
#include "platform/pictures.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace pictures;

namespace {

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
std::vector<uint8_t> bmp8(const Canvas& img, const std::vector<Col>& pal) {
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
    Canvas img(0, 0, S, S, 256);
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
        paintShape(img, 0, 0, S, S, [&](double x, double y, int, int, Col& out) {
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

struct Out {
    const char* name;
    std::vector<uint8_t> bytes;
};

// The window draws its own pictures at the screen's scale where it finds
// them unchanged; it knows them by size and digest (64-bit FNV-1a).
int writeDigests(const char* path, const Out* outs, size_t n) {
    std::string text =
        "// Written by bmpgen --digests: the picture files as the generator draws them.\n"
        "#pragma once\n#include <cstdint>\n\n"
        "struct PictureDigest {\n    const char* name;\n    uint32_t size;\n"
        "    uint64_t fnv;\n};\n\n"
        "static const PictureDigest kPictureDigests[] = {\n";
    for (size_t i = 0; i < n; i++) {
        uint64_t h = 14695981039346656037ull;
        for (uint8_t b : outs[i].bytes) h = (h ^ b) * 1099511628211ull;
        char line[160];
        std::snprintf(line, sizeof line, "    {\"%s\", %zuu, 0x%016llxull},\n", outs[i].name,
                      outs[i].bytes.size(), static_cast<unsigned long long>(h));
        text += line;
    }
    text += "};\n";
    // Unchanged content keeps the file's time: nothing is rebuilt for it.
    if (FILE* f = std::fopen(path, "rb")) {
        std::string old;
        for (int c; (c = std::fgetc(f)) != EOF;) old += char(c);
        std::fclose(f);
        if (old == text) return 0;
    }
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end())) ? 0 : 1;
}

// A folder and the folders above it (Make, unlike Ninja, does not make the
// folders of a command's outputs).
void makeDirs(const std::string& dir) {
    for (size_t i = 1; i <= dir.size(); i++)
        if (i == dir.size() || dir[i] == '/') mkdir(dir.substr(0, i).c_str(), 0777);
}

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
        std::fprintf(
            stderr,
            "usage: bmpgen DIR...\n       bmpgen --icons DIR\n       bmpgen --digests FILE\n");
        return 2;
    }
    if (std::string(argv[1]) == "--icons") {
        if (argc != 3) return 2;
        makeDirs(argv[2]);
        return writeIcons(argv[2]);
    }
    const std::vector<Col> pal = buildPalette();
    std::vector<Out> outs;
    for (int id = 0; id < COUNT; id++) outs.push_back({fileName(id), bmp8(drawWhole(id), pal)});
    if (std::string(argv[1]) == "--digests") {
        if (argc != 3) return 2;
        return writeDigests(argv[2], outs.data(), outs.size());
    }
    outs.push_back({"igo.png", iconPng(48)});
    for (int a = 1; a < argc; a++) {
        makeDirs(argv[a]);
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
