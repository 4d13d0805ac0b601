// The shared board tables: points, regions, eye regions, move records and the
// global counters.  Everything is statically sized; nothing is allocated.
#pragma once
#include <cstdint>

typedef int8_t i8;
typedef int32_t i32;

// The 22 x 22 point table holds a 19-line board and its border ring.
constexpr int BAN_DIM = 22;
// Region records: one per number handed out; a 19-line board never needs more
// than 361 numbers, so 1..362 plus the unused record 0 fit in 363.
constexpr int GRUP_MAX = 363;
// Per-string lists.  A 19-line board has 361 points, so no string can have
// more than 361 liberties, nearby territory points, adjacent regions or
// potential eyes: lists of 362 (index 0 unused) can never overflow, also in
// edited positions.
constexpr int GLIST = 362;
// A move can capture at most 360 stones; the list keeps a 0 terminator after
// the last entry.
constexpr int TORI_MAX = 362;
constexpr int KIFU_MAX = 501; // slot 0 is the start, slots 1..500 the moves
constexpr int TESUU_MAX = 500;

struct BanRec {
    i8 iro;        // 0 empty, 1 black, 2 white, 3 border
    i8 iro_banmen; // colour in the start position of the record
    i32 grupNo;
    i32 seiryoku;
    i32 sei_aki;
    i8 dame;
    i8 yosumi_iroC4;
    i8 yosumi_iroC[3];
    i8 mawari_iroC8;
    i8 mawari_iroC[3];
    i8 aki;
    i32 G_rio;
    i32 seki_F;
    i32 ziHyouzi;
    i8 zi;
    i32 isiHyouzi;
    i32 sityou_F;
    i8 sityou_kekka;
    i8 sityou_iro;
    i32 sityou_aki;
};

struct GrupRec {
    i8 G_iro;
    i32 G_aki;
    i32 G_akiX[GLIST], G_akiY[GLIST];
    i32 G_kazu;
    i32 G_isiX[GLIST], G_isiY[GLIST];
    i32 G_zikazu;
    i32 G_ziX[GLIST], G_ziY[GLIST];
    i32 G_mekazu;
    i32 G_meGNo[GLIST];
    i32 G_akiGkazu;
    i32 G_akiGNo[GLIST];
    i32 G_aiteGkazu;
    i32 G_aiteGNo[GLIST];
    i32 G_mureNo;
    i32 G_renraku;
    i32 G_iromeNo[3];
    i32 G_meninaru_C;
    i32 G_meninaruX[GLIST], G_meninaruY[GLIST];
    i32 G_meninaru_F;
};

struct IromeRec {
    i32 irome_F[3];
    i32 irome_kazu[3];
};

struct KifuRec {
    i32 x, y;
    i32 iro;
    i32 toriKazu;
    i32 toriX[TORI_MAX], toriY[TORI_MAX];
};

extern i32 banSize;
extern BanRec Ban[BAN_DIM][BAN_DIM];
extern GrupRec Grup[GRUP_MAX];
extern i8 grupValid[GRUP_MAX];
extern i32 grupMax;
extern IromeRec Irome[GRUP_MAX];

extern KifuRec kifu[KIFU_MAX];
extern KifuRec* kifuPtr;
extern i32 tesuu;
extern i32 kifuLen;

extern KifuRec sakiyomiKifu[KIFU_MAX];
extern KifuRec* sakiyomiPtr;
extern i32 sakiyomi_F;

extern i32 teban;
extern i32 teX, teY;
extern i32 agehama[3];
extern i32 ziKazu[3];
extern i32 siniKazu[3];
extern i32 komi;
extern i32 hyouka;
extern i32 kou_F;

// Directions: 0-3 orthogonal (right, up, left, down), 4-7 diagonal, 8 repeats 4.
// Defined here, so that a walk over fixed directions sees its steps as constants.
inline constexpr i32 dirX[9] = {1, 0, -1, 0, 1, 1, -1, -1, 1};
inline constexpr i32 dirY[9] = {0, -1, 0, 1, 1, -1, -1, 1, 1};
inline constexpr i32 keimaX[8] = {2, 2, 1, -1, -2, -2, -1, 1};
inline constexpr i32 keimaY[8] = {1, -1, -2, -2, -1, 1, 2, 2};
inline constexpr i32 ogeimaX[8] = {3, 3, 1, -1, -3, -3, -1, 1};
inline constexpr i32 ogeimaY[8] = {1, -1, -3, -3, -1, 1, 3, 3};

// The point table as one row of cells: (x, y) is cell x * BAN_DIM + y, so a
// neighbour in any direction is a fixed step away.
constexpr int BAN_AREA = BAN_DIM * BAN_DIM;
constexpr int ban_index(int x, int y) {
    return x * BAN_DIM + y;
}
// dirX/dirY as steps between cells.
inline constexpr int dirStep[9] = {
    ban_index(dirX[0], dirY[0]), ban_index(dirX[1], dirY[1]), ban_index(dirX[2], dirY[2]),
    ban_index(dirX[3], dirY[3]), ban_index(dirX[4], dirY[4]), ban_index(dirX[5], dirY[5]),
    ban_index(dirX[6], dirY[6]), ban_index(dirX[7], dirY[7]), ban_index(dirX[8], dirY[8]),
};
// The first cell of Ban, for the walks by cell index.
inline constexpr BanRec* ban0 = &Ban[0][0];

// Slot number of a record pointer in the game record.
inline int kifuSlot(const KifuRec* r) {
    return static_cast<int>(r - kifu);
}
