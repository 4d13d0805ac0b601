// The region rebuild against a plain, literal one kept here: numbering with
// the immediate renumbering of merged regions, then the colours, the
// liberties, the point lists and the adjacent empty regions, each from its
// own scan of the board.  Compared field by field on random positions of
// every size, after test moves and after their take-backs, so that a
// difference names the field, the region and the place in its list.
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "support/diagram.h"
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

struct PlainRegion {
    int iro, aki, kazu, akiGkazu;
    int akiX[200], akiY[200], isiX[362], isiY[362], akiGNo[50];
};

int plainNo[22][22];
int plainMax;
bool plainValid[GRUP_MAX];
PlainRegion plain[GRUP_MAX];

void plainNumbering() {
    plainMax = 1;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            const int c = Ban[x][y].iro;
            if (x == 1 && y == 1) {
                plainNo[x][y] = plainMax++;
                continue;
            }
            const bool above = c == Ban[x][y - 1].iro && y > 1;
            if (above) plainNo[x][y] = plainNo[x][y - 1];
            if (c == Ban[x - 1][y].iro && x > 1) {
                const int left = plainNo[x - 1][y];
                if (!above) {
                    plainNo[x][y] = left;
                } else if (left != plainNo[x][y]) {
                    // Every point numbered so far with the left number.
                    for (int v = 1; v <= y; v++)
                        for (int u = 1; u <= banSize && (v < y || u < x); u++)
                            if (plainNo[u][v] == left) plainNo[u][v] = plainNo[x][y];
                }
            }
            if (c != Ban[x][y - 1].iro && c != Ban[x - 1][y].iro) plainNo[x][y] = plainMax++;
        }
}

void plainRebuild() {
    plainNumbering();
    for (int g = 0; g < GRUP_MAX; g++) {
        plain[g].iro = plain[g].aki = plain[g].kazu = plain[g].akiGkazu = 0;
        plainValid[g] = false;
    }
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) plain[plainNo[x][y]].iro = Ban[x][y].iro;
    // Liberties: an empty point counts once for each string beside it.
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            if (Ban[x][y].iro != 0) continue;
            for (int d = 0; d < 4; d++) {
                const int nx = x + dirX[d], ny = y + dirY[d];
                const int c = Ban[nx][ny].iro;
                if (c != 1 && c != 2) continue;
                bool later = false;
                for (int e = d + 1; e < 4; e++) {
                    const int ex = x + dirX[e], ey = y + dirY[e];
                    const int ec = Ban[ex][ey].iro;
                    if ((ec == 1 || ec == 2) && plainNo[ex][ey] == plainNo[nx][ny]) later = true;
                }
                if (later) continue;
                PlainRegion& r = plain[plainNo[nx][ny]];
                r.aki++;
                r.akiX[r.aki] = x;
                r.akiY[r.aki] = y;
            }
        }
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            if (Ban[x][y].iro == 0)
                for (int d = 0; d < 4; d++) {
                    const int nx = x + dirX[d], ny = y + dirY[d];
                    const int c = Ban[nx][ny].iro;
                    if (c != 1 && c != 2) continue;
                    PlainRegion& r = plain[plainNo[nx][ny]];
                    bool listed = false;
                    for (int i = 1; i <= r.akiGkazu; i++) listed |= r.akiGNo[i] == plainNo[x][y];
                    if (!listed) r.akiGNo[++r.akiGkazu] = plainNo[x][y];
                }
            PlainRegion& r = plain[plainNo[x][y]];
            r.kazu++;
            r.isiX[r.kazu] = x;
            r.isiY[r.kazu] = y;
            plainValid[plainNo[x][y]] = true;
        }
}

// The first difference between the fast records and the plain ones, or "".
std::string regionDifference() {
    plainRebuild();
    std::ostringstream out;
    if (grupMax != plainMax) out << "grupMax " << grupMax << ", plainly " << plainMax;
    for (int y = 1; y <= banSize && out.tellp() == 0; y++)
        for (int x = 1; x <= banSize && out.tellp() == 0; x++)
            if (Ban[x][y].grupNo != plainNo[x][y])
                out << "grupNo at " << x << "," << y << ": " << Ban[x][y].grupNo << ", plainly "
                    << plainNo[x][y];
    for (int g = 1; g < plainMax && out.tellp() == 0; g++) {
        if (grupValid[g] != plainValid[g]) {
            out << "grupValid of " << g << ": " << int(grupValid[g]);
            break;
        }
        if (!plainValid[g]) continue;
        const GrupRec& f = Grup[g];
        const PlainRegion& p = plain[g];
        auto field = [&](const char* name, int fast, int plainly, int i = 0) {
            if (fast == plainly || out.tellp() != 0) return;
            out << name;
            if (i) out << "[" << i << "]";
            out << " of region " << g << ": " << fast << ", plainly " << plainly;
        };
        field("G_iro", f.G_iro, p.iro);
        field("G_kazu", f.G_kazu, p.kazu);
        field("G_aki", f.G_aki, p.aki);
        field("G_akiGkazu", f.G_akiGkazu, p.akiGkazu);
        if (out.tellp() != 0) break;
        for (int i = 1; i <= p.kazu; i++) {
            field("G_isiX", f.G_isiX[i], p.isiX[i], i);
            field("G_isiY", f.G_isiY[i], p.isiY[i], i);
        }
        for (int i = 1; i <= p.aki; i++) {
            field("G_akiX", f.G_akiX[i], p.akiX[i], i);
            field("G_akiY", f.G_akiY[i], p.akiY[i], i);
        }
        for (int i = 1; i <= p.akiGkazu; i++) field("G_akiGNo", f.G_akiGNo[i], p.akiGNo[i], i);
    }
    return out.str();
}

TEST(RegionOracle, FastRebuildEqualsThePlainOne) {
    gameMode = 0;
    komi = 55;
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 12; seed++) {
            // From sparse boards to crowded ones with many captures.
            const int stones = static_cast<int>(seed) * size * size / 14;
            random_position(size, stones, 77 * seed + static_cast<unsigned>(size));
            SCOPED_TRACE(testing::Message() << size << " lines, seed " << seed << "\n"
                                            << board_diagram());
            ASSERT_EQ(regionDifference(), "");
            std::mt19937 rng(seed);
            for (int t = 0; t < 6; t++) {
                const int c = 1 + t % 2;
                int x, y;
                randomPoint(rng, c, x, y, false, 100);
                if (x == 0) continue;
                teban = c;
                ASSERT_EQ(sakiyomi_utsu(static_cast<i8>(x), static_cast<i8>(y), static_cast<i8>(c)),
                          1);
                ASSERT_EQ(regionDifference(), "") << "after a test move at " << x << "," << y;
                sakiyomi_modosu();
                ASSERT_EQ(regionDifference(), "") << "after taking back " << x << "," << y;
                // The game goes on with the move, captures and all.
                te_utu(x, y, c);
                ASSERT_EQ(regionDifference(), "") << "after the move " << x << "," << y;
            }
        }
}

} // namespace

// The take-back of a test move puts back the regions it kept only when they
// describe the board again: after a record step without analysis they
// described another board, and the take-back rebuilds.
TEST(RegionOracle, TakeBackRebuildsWhenTheKeptRegionsAreStale) {
    gameMode = 0;
    komi = 55;
    random_position(9, 30, 5);
    std::mt19937 rng(5);
    for (int t = 0; t < 3; t++) {
        int x, y;
        randomPoint(rng, 1, x, y, false, 100);
        te_utu(x, y, 1);
    }
    // A test move and its take-back first: the kept regions are the
    // position's, and a later test move need not copy them again.
    int x, y;
    randomPoint(rng, 2, x, y, false, 100);
    ASSERT_NE(x, 0);
    teban = 2;
    ASSERT_EQ(sakiyomi_utsu(static_cast<i8>(x), static_cast<i8>(y), 2), 1);
    sakiyomi_modosu();
    // The last move goes, the regions stay as they were.
    te_modosu(kifuPtr, 0, 0);
    kifuPtr--;
    tesuu--;
    randomPoint(rng, 2, x, y, false, 100);
    ASSERT_NE(x, 0);
    teban = 2;
    ASSERT_EQ(sakiyomi_utsu(static_cast<i8>(x), static_cast<i8>(y), 2), 1);
    sakiyomi_modosu();
    EXPECT_EQ(regionDifference(), "") << board_diagram();
}
