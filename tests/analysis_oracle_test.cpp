// The analysis steps that are short to state, each against a plain, literal
// version kept here: the influence of both passes, the neutral points, the
// clusters in use and their stone counts, G_rio, the territory counts and
// the evaluation.  The pipeline is walked step by step; before a step runs
// its plain version reads the same tables, and after it the two results are
// compared field by field, so that a difference names the step and the
// point.  Positions: random ones of every size, with a test move on the
// board and after its take-back.
#include "analysis/bunseki.h"
#include "analysis/mure.h"
#include "board/ban.h"
#include "board/legality.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "support/diagram.h"
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int weight[7][7] = {
    {100, 45, 33, 25, 14, 0, 0}, {45, 30, 21, 18, 5, 0, 0}, {33, 21, 18, 5, 3, 0, 0},
    {25, 18, 5, 3, 2, 0, 0},     {14, 5, 3, 2, 1, 0, 0},    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
};

i32 plainInfluence[BAN_DIM][BAN_DIM];
i32 plainDame[BAN_DIM][BAN_DIM];
i32 plainRio[BAN_DIM][BAN_DIM];
i32 plainValid[160];
i32 plainIsikazu[MURE_MAX];
i32 plainZiKazu[3];
i32 plainHyouka;

void plainInfluenceStep(int pass) {
    std::memset(plainInfluence, 0, sizeof plainInfluence);
    const int n = banSize;
    for (int x = 2; x <= n - 1; x++)
        for (int y = 2; y <= n - 1; y++) {
            const int c = Ban[x][y].iro;
            if (c != 1 && c != 2) continue;
            if (pass == 1 && Ban[x][y].G_rio >= 5) continue;
            int r[4];
            for (int d = 0; d < 4; d++) {
                r[d] = 6;
                for (int k = 1; k <= 6; k++)
                    if (Ban[x + k * dirX[d]][y + k * dirY[d]].iro != 0) {
                        r[d] = k;
                        break;
                    }
            }
            for (int dx = -r[2]; dx <= r[0]; dx++)
                for (int dy = -r[1]; dy <= r[3]; dy++) {
                    const BanRec& t = Ban[x + dx][y + dy];
                    const bool target =
                        pass == 0 ? t.iro == 0 && t.mawari_iroC[3 - c] == 0
                                  : t.iro == 0 || ((t.iro == 1 || t.iro == 2) && t.G_rio >= 5);
                    if (target)
                        plainInfluence[x + dx][y + dy] +=
                            weight[std::abs(dx)][std::abs(dy)] * (2 * c - 3);
                }
        }
}

void plainDameStep() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            plainDame[x][y] = 0;
            if (Ban[x][y].iro != 0) continue;
            bool black = false, white = false;
            for (int d = 0; d < 4; d++) {
                const BanRec& n = Ban[x + dirX[d]][y + dirY[d]];
                black |= n.iro == 1 && n.G_rio < 5;
                white |= n.iro == 2 && n.G_rio < 5;
            }
            plainDame[x][y] = black && white;
        }
}

void plainValidStep() {
    for (int m = 0; m < 160; m++) plainValid[m] = 0;
    for (int g = 0; g <= grupMax; g++)
        if (grupValid[g]) plainValid[Grup[g].G_mureNo] = 1;
}

void plainIsikazuStep() {
    for (int m = 1; m <= mureMax; m++) plainIsikazu[m] = 0;
    for (int g = 1; g <= grupMax; g++)
        if (grupValid[g] && Mure[Grup[g].G_mureNo].M_iro != 0)
            plainIsikazu[Grup[g].G_mureNo] += Grup[g].G_kazu;
}

// Empty regions, and strings of a stopped cluster build, belong to no cluster.
void plainRioStep() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const int m = Grup[Ban[x][y].grupNo].G_mureNo;
            plainRio[x][y] = Ban[x][y].iro == 0 || m == 0 ? 0 : Mure[m].M_sikatu;
        }
}

void plainZiKazuStep() {
    plainZiKazu[1] = plainZiKazu[2] = 0;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            if (Ban[x][y].zi == 1 || Ban[x][y].zi == 2) plainZiKazu[Ban[x][y].zi]++;
}

void plainHyoukaStep() {
    const int white = 10 * (ziKazu[2] - (agehama[1] + 2 * siniKazu[2]));
    const int black = 10 * (ziKazu[1] - (agehama[2] + 2 * siniKazu[1])) - komi;
    plainHyouka = white - black;
}

// The first point where a per-point field differs from its plain value.
template <class F>
std::string points(const char* field, F fast, const i32 (&plain)[BAN_DIM][BAN_DIM]) {
    std::ostringstream out;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++)
            if (fast(Ban[x][y]) != plain[x][y]) {
                out << field << " at " << x << "," << y << ": " << fast(Ban[x][y]) << ", plainly "
                    << plain[x][y];
                return out.str();
            }
    return "";
}

// Walks the pipeline; "" or the step and the first difference.
std::string steppedAnalysis() {
    for (const BunsekiStep& s : bunsekiSteps) {
        const std::string name = s.name;
        if (name == "seiryoku0") plainInfluenceStep(0);
        if (name == "seiryoku1") plainInfluenceStep(1);
        if (name == "dame") plainDameStep();
        if (name == "valid") plainValidStep();
        if (name == "G_rio") plainRioStep();
        s.run();
        // The steps before them leave these as they read them.
        if (name == "isikazu") plainIsikazuStep();
        if (name == "ziKazu") plainZiKazuStep();
        if (name == "hyouka") plainHyoukaStep();
        std::string d;
        std::ostringstream out;
        if (name == "seiryoku0")
            d = points(
                "sei_aki", [](const BanRec& b) { return b.sei_aki; }, plainInfluence);
        if (name == "seiryoku1")
            d = points(
                "seiryoku", [](const BanRec& b) { return b.seiryoku; }, plainInfluence);
        if (name == "dame")
            d = points(
                "dame", [](const BanRec& b) { return int(b.dame); }, plainDame);
        if (name == "G_rio")
            d = points(
                "G_rio", [](const BanRec& b) { return b.G_rio; }, plainRio);
        if (name == "valid")
            for (int m = 0; m < 160 && d.empty(); m++)
                if (mureValid[m] != plainValid[m])
                    out << "mureValid[" << m << "]: " << int(mureValid[m]), d = out.str();
        if (name == "isikazu")
            for (int m = 1; m <= mureMax && d.empty(); m++)
                if (Mure[m].M_isikazu != plainIsikazu[m])
                    out << "M_isikazu of cluster " << m << ": " << Mure[m].M_isikazu << ", plainly "
                        << plainIsikazu[m],
                        d = out.str();
        if (name == "ziKazu" && (ziKazu[1] != plainZiKazu[1] || ziKazu[2] != plainZiKazu[2]))
            out << "ziKazu " << ziKazu[1] << "/" << ziKazu[2] << ", plainly " << plainZiKazu[1]
                << "/" << plainZiKazu[2],
                d = out.str();
        if (name == "hyouka" && hyouka != plainHyouka)
            out << "hyouka " << hyouka << ", plainly " << plainHyouka, d = out.str();
        if (!d.empty()) return "step " + name + ": " + d;
    }
    return "";
}

TEST(AnalysisOracle, StepsEqualThePlainOnes) {
    gameMode = 0;
    komi = 55;
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 10; seed++) {
            const int stones = static_cast<int>(seed) * size * size / 12;
            random_position(size, stones, 31 * seed + static_cast<unsigned>(size));
            SCOPED_TRACE(testing::Message() << size << " lines, seed " << seed << "\n"
                                            << board_diagram());
            ASSERT_EQ(steppedAnalysis(), "");
            std::mt19937 rng(seed);
            for (int t = 0; t < 4; t++) {
                const int c = 1 + t % 2;
                int x, y;
                randomPoint(rng, c, x, y, false, 100);
                if (x == 0) continue;
                teban = c;
                teX = x, teY = y;
                ASSERT_EQ(sakiyomi_utsu(static_cast<i8>(x), static_cast<i8>(y), static_cast<i8>(c)),
                          1);
                ASSERT_EQ(steppedAnalysis(), "") << "with a test move at " << x << "," << y;
                sakiyomi_modosu();
                ASSERT_EQ(steppedAnalysis(), "") << "after taking back " << x << "," << y;
            }
        }
}

} // namespace
