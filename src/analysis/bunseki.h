// The analysis pipeline, run after every board change.
#pragma once
#include "analysis/mure.h"
#include "board/ban.h"

// The whole analysis of the position on the board: every step below, in order.
void bunseki();

// One step of bunseki.  zi: the step belongs to influence, territory, the
// string features or the evaluation (not to clusters, eyes or life and death).
struct BunsekiStep {
    const char* name;
    void (*run)();
    bool zi;
};
// The steps in the order bunseki runs them; the benchmarks walk the same list.
constexpr int BUNSEKI_STEP_KAZU = 18;
extern const BunsekiStep bunsekiSteps[BUNSEKI_STEP_KAZU];
// dame: empty points touched by stones of both colours that are not dead.
void dame_set();
// ziKazu[1], ziKazu[2]: the territory points of each colour.
void ziKazu_set();
// hyouka, in tenths of a point, positive when white is ahead.
void hyouka_set();

// A copy of everything the analysis and the board tables hold: the board,
// its regions, clusters and connections, the counts and the evaluation, the
// colour to move, the judgement's stand and the result.  Whoever replays or
// analyses a position for itself keeps one aside (a static one: it is large)
// and puts it back after, with what is its own besides.
struct BunsekiHozon {
    BanRec ban[BAN_DIM][BAN_DIM];
    GrupRec grup[GRUP_MAX];
    i8 grupValid[GRUP_MAX];
    i8 grupIro[GRUP_MAX];
    i32 grupMax;
    IromeRec irome[GRUP_MAX];
    i32 meninaruTen[GRUP_MAX];
    MureRec mure[MURE_MAX];
    i32 mureMax;
    i8 mureValid[MURE_MAX];
    i32 renrakuKazu[GRUP_MAX];
    i32 renrakuNo[GRUP_MAX][GRUP_MAX];
    i8 deai[GRUP_MAX];
    i32 renrakuOver;
    i32 agehama[3], ziKazu[3], siniKazu[3], hyouka, teban, kou;
    i32 hanteiTesuu, hanteiHyouka;
    char kekka[KEKKA_BYTES];
    i32 kekkaTesuu;
};
void bunseki_hozon(BunsekiHozon& h);
void bunseki_modosu(const BunsekiHozon& h);
