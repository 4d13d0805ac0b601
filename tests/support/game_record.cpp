#include "support/game_record.h"
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

void play_game(int moves, unsigned seed, int passAt) {
    std::mt19937 rng(seed);
    int c = 1;
    for (int m = 1; m <= moves; m++) {
        int px = 0, py = 0;
        if (m != passAt)
            for (int tries = 0; tries < 400 && px == 0; tries++) {
                const int x = 1 + static_cast<int>(rng() % static_cast<unsigned>(banSize));
                const int y = 1 + static_cast<int>(rng() % static_cast<unsigned>(banSize));
                // Keep single-point eyes open so the game does not fill itself.
                bool eye = true;
                for (int d = 0; d < 4; d++) {
                    const int n = Ban[x + dirX[d]][y + dirY[d]].iro;
                    if (n != c && n != 3) eye = false;
                }
                if (!eye && utu_kanou(x, y, c)) px = x, py = y;
            }
        te_utu(px, py, c);
        c = 3 - c;
    }
}

std::string read_bytes(const std::string& path) {
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

void write_bytes(const std::string& path, const std::string& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

std::string temp_folder() {
    char tmpl[] = "/tmp/igo_records_XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp");
    return tmpl;
}
