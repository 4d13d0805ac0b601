// The shared board tables: points, regions, eye regions, move records and the
// global counters.  Everything is statically sized; nothing is allocated.
#pragma once
#include "platform/sjis.h"
#include <cstddef>
#include <cstdint>

typedef int8_t i8;
typedef int32_t i32;

// The 22 x 22 point table holds a 19-line board and its border ring.
constexpr int BAN_DIM = 22;
// The points of the largest board, 19 x 19.
constexpr int TEN_MAX = 19 * 19;
// Region records: one per number handed out; a 19-line board never needs more
// than 361 numbers, so 1..362 plus the unused record 0 fit in 363.
constexpr int GRUP_MAX = TEN_MAX + 2;
// Per-string lists.  A 19-line board has 361 points, so no string can have
// more than 361 liberties, nearby territory points, adjacent regions or
// potential eyes: lists of 362 (index 0 unused) can never overflow, also in
// edited positions.
constexpr int GLIST = TEN_MAX + 1;
// A move can capture at most 360 stones; the list keeps a 0 terminator after
// the last entry.
constexpr int TORI_MAX = TEN_MAX + 1;
constexpr int KIFU_MAX = 501; // slot 0 is the start, slots 1..500 the moves
constexpr int TESUU_MAX = 500;

// One cell of the point table (a board point or the border ring).
struct BanRec {
    i8 iro;            // colour: 0 empty, 1 black, 2 white, 3 border (the moves, ban_reset)
    i8 iro_banmen;     // colour in the record's start position (editing, records, ban_reset)
    i32 grupNo;        // the Grup record of the region holding the point (grup_set)
    i32 seiryoku;      // influence of the stones not dead; < 0 black, > 0 white (seiryoku_set(1))
    i32 sei_aki;       // influence of every stone (seiryoku_set(0))
    i8 dame;           // 1: empty, touched by stones not dead of both colours (dame_set)
    i8 yosumi_iroC4;   // stones on the four sides (mawari_kousin, ban_zenkousin)
    i8 yosumi_iroC[3]; // [c]: stones of colour c on the four sides; [0] unused (same)
    i8 mawari_iroC8;   // stones on the eight neighbours (same)
    i8 mawari_iroC[3]; // [c]: stones of colour c on the eight neighbours; [0] unused (same)
    i8 aki;            // empty sides on the board, for stones and empty points (aki_keisan)
    i32 G_rio;         // M_sikatu of the stone's cluster, 0 on empty points; 5 up: dead (G_rio_set)
    i32 seki_F;        // 1 on the stones of a string pair in seki (sikatu_set; seki_F_reset)
    i32 ziHyouzi;      // territory mark drawn by the overlay: 0, 1 black, 2 white (display)
    i8 zi;             // territory of an empty point: 0 none, 1 black, 2 white (zi_set)
    i32 isiHyouzi;     // stone mark drawn: 0 plain, 1 dead, 2 seki, 3 uncertain (display)
    i32 sityou_F;      // the ladder reader's work space, read by nothing else (sityou_yomi)
    i8 sityou_kekka;   // (same)
    i8 sityou_iro;     // (same)
    i32 sityou_aki;    // (same)
};

// A region: a string of stones or a connected empty region.  Numbered anew
// after every board change; lists run from index 1.
struct GrupRec {
    // The counts and numbers first, in one cache line: the analysis walks
    // them for every region, and each list only for the regions it needs.
    i8 G_iro;                         // 1 or 2 for a string, 0 for an empty region (grup_set)
    i32 G_aki;                        // a string's liberties; 0 for an empty region (grup_set)
    i32 G_kazu;                       // points of the region (grup_set)
    i32 G_zikazu;                     // own territory points near the string (grup_zi_set)
    i32 G_mekazu;                     // eye regions next to the string that are eyes (me_set)
    i32 G_akiGkazu;                   // empty regions next to the string (grup_set)
    i32 G_aiteGkazu;                  // opponent strings next to the string (aiteG_set)
    i32 G_mureNo;                     // the cluster of the string; 0 for empty (mureset_sub1)
    i32 G_renraku;                    // entries of its connection-partner list (mureset_sub1)
    i32 G_iromeNo[3];                 // [c]: the eye region of colour c holding it (irome_set)
    i32 G_meninaru_C;                 // potential eyes of the string (me_set)
    i32 G_meninaru_F;                 // on an opponent string: 1 once counted as one (me_set)
    i32 G_akiX[GLIST], G_akiY[GLIST]; // the liberties, in scan order (grup_set)
    i32 G_isiX[GLIST], G_isiY[GLIST]; // the points, in scan order (grup_set)
    i32 G_ziX[GLIST], G_ziY[GLIST];   // those territory points (grup_zi_set)
    i32 G_meGNo[GLIST];               // the eyes' Irome numbers (me_set)
    i32 G_akiGNo[GLIST];              // the empty regions, as the scan meets them (grup_set)
    i32 G_aiteGNo[GLIST];             // the opponent strings' numbers (aiteG_set)
    i32 G_meninaruX[GLIST], G_meninaruY[GLIST]; // the potential-eye points (me_set)
};

// An eye region, indexed by the numbers in G_iromeNo (irome_set).
struct IromeRec {
    i32 irome_F[3];    // [c]: 1 when the region counts as one eye for colour c
    i32 irome_kazu[3]; // [c]: its points: empty points and stones of colour 3 - c
};

// One move of a game record or of the look-ahead stack (the moves, the readers).
struct KifuRec {
    i32 x, y;                             // the point played; 0, 0 for a pass and the start slot
    i32 iro;                              // the colour that moved
    i32 toriKazu;                         // stones captured by the move (tori_syori)
    i32 toriX[TORI_MAX], toriY[TORI_MAX]; // those stones from index 1, in the order removed
};

extern i32 banSize;                  // lines of the board: 9, 13 or 19 (new game, loading)
extern BanRec Ban[BAN_DIM][BAN_DIM]; // [x][y], x left to right, y top to bottom, 1..banSize
extern GrupRec Grup[GRUP_MAX];       // the regions by number, 1..grupMax - 1 (grup_set)
extern i8 grupValid[GRUP_MAX];       // 1 for a number grup_set handed out and used
extern i8 grupIro[GRUP_MAX];         // G_iro of a number in use, 0 for any other (grup_set)
extern i32 grupMax;                  // one past the last region number (grup_set)
extern IromeRec Irome[GRUP_MAX];     // the eye regions by G_iromeNo (irome_set)

extern KifuRec kifu[KIFU_MAX]; // the game record: slot 0 the start, slot n move n
extern KifuRec* kifuPtr;       // &kifu[tesuu]: the move on the board last
extern i32 tesuu;              // moves on the board (te_utu, record stepping)
extern i32 kifuLen;            // moves in the record; more than tesuu after stepping back

extern KifuRec sakiyomiKifu[KIFU_MAX]; // the look-ahead's test moves, slot 1 up
extern KifuRec* sakiyomiPtr;           // the test move on the board (sakiyomi)
extern i32 sakiyomi_F;                 // 1 while a test move is on the board: nothing paints

extern i32 teban;       // the colour to move: 1 black, 2 white (0 before a game)
extern i32 teX, teY;    // the move under consideration: a click, or a rule's candidate
extern i32 agehama[3];  // [c]: stones of colour c captured so far (grup_toru, te_modosu)
extern i32 ziKazu[3];   // [c]: territory points of colour c (ziKazu_set)
extern i32 siniKazu[3]; // [c]: stones of colour c judged dead (sikatu_set)
extern i32 komi;        // in tenths of a point, given to white (new game, record, GTP)
// Komi in tenths lies within -KOMI_MAX .. KOMI_MAX (1000 points either way)
// wherever it comes from: a record, GTP, a dialog.  The evaluation adds it to
// ten times a count of points, which then cannot overflow.
constexpr i32 KOMI_MAX = 10000;
inline bool komi_ok(long long tenths) {
    return tenths >= -KOMI_MAX && tenths <= KOMI_MAX;
}
extern i32 hyouka; // white's lead in tenths, komi and dead stones counted (hyouka_set)
extern i32 kou_F;  // 1 when the last legality test refused a ko retake (utu_kanou)

extern i32 gameMode;           // 0 none, 1-4 play, 10 editing, 50 record replay
extern i32 hosiX[4], hosiY[4]; // the four corner star points of the size (kifu_reset)
extern char kuro_name[21];     // black's name: Shift-JIS, at most 20 bytes
extern char siro_name[21];     // white's name, the same
// A name as an SGF record had it, in UTF-8, beside its Shift-JIS form (which
// may have lost characters); empty for a name from anywhere else.  Whoever
// sets a name sets or clears its UTF-8 form with it.
extern char kuro_name_utf8[NAME_UTF8_MAX];
extern char siro_name_utf8[NAME_UTF8_MAX];
// The name of colour c (1 black, 2 white) in UTF-8: the form the record had,
// else the Shift-JIS name converted.
void name_utf8(int c, char* out, size_t cap);
// The last judgement, for the records: the move number it was made at (-1
// when none stands: a move, a new record or a reset clears it) and white's
// lead in tenths.
extern i32 hantei_tesuu;
extern i32 hantei_hyouka;
// The game's result as SGF writes it ("B+3.5", "W+R", "0", "Void"), UTF-8;
// empty when none is known.  It holds for the record up to move
// kifuKekka_tesuu: the SGF reader fills it from RE for the record's last move, a
// judgement from its count, the game information dialog by hand; a move
// played in the game clears it, and the SGF writer writes it as RE.
constexpr int KEKKA_BYTES = 128;
extern char kifuKekka[KEKKA_BYTES];
extern i32 kifuKekka_tesuu;
// The result stands for the position after the current move.
inline bool kekka_aru() {
    return kifuKekka[0] != 0 && kifuKekka_tesuu >= 0 && kifuKekka_tesuu == tesuu;
}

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
