// The Go Text Protocol front end.  Every command works on the same globals as
// the window program: a move goes through teX, teY, utu_kanou and te_utu as a
// click does, in the human-against-human mode so that teban alternates.
#include "gtp/gtp.h"

#include "analysis/bunseki.h"
#include "board/legality.h"
#include "play/move.h"
#include "display/display.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "records/jouhou.h"
#include "records/sgf.h"
#include "tactics/ladder.h"
#include "records/yomi.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Answer {
    bool ok;
    std::string text;
};

Answer ok(const std::string& text = "") {
    return {true, text};
}
Answer fail(const std::string& text) {
    return {false, text};
}

const char* const kSyntax = "syntax error";
const char* const kLetters = "ABCDEFGHJKLMNOPQRST"; // no I

const char* const kLevelNames[4] = {"", "碁天丸長男", "碁天丸次男", "碁天丸三男"};

std::string lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// A plain decimal number as GTP writes one: digits, no sign, no leading
// zero (a minus only where lo allows negative values).
bool parseInt(const std::string& s, long lo, long hi, int* out) {
    const size_t start = lo < 0 && !s.empty() && s[0] == '-' ? 1 : 0;
    const size_t n = s.size() - start;
    if (n == 0 || n > 10 || (s[start] == '0' && n > 1)) return false;
    long long v = 0;
    for (size_t i = start; i < s.size(); i++) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    if (start) v = -v;
    if (v < lo || v > hi) return false;
    *out = static_cast<int>(v);
    return true;
}

// A float as GTP writes one: an optional minus, digits, an optional point
// with digits after it (no exponent, no hexadecimal, no infinity).
bool parseFloat(const std::string& s, double* out) {
    size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    const size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') i++;
    if (i == intStart || (s[intStart] == '0' && i - intStart > 1)) return false;
    if (i < s.size() && s[i] == '.') {
        const size_t fracStart = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') i++;
        if (i == fracStart) return false;
    }
    if (i != s.size() || i - intStart > 20) return false;
    *out = std::strtod(s.c_str(), nullptr);
    return true;
}

bool parseColour(const std::string& s, int* c) {
    const std::string t = lower(s);
    if (t == "b" || t == "black") {
        *c = 1;
        return true;
    }
    if (t == "w" || t == "white") {
        *c = 2;
        return true;
    }
    return false;
}

// GTP vertex to the program's point: columns A-T without I from the left,
// rows counted from the bottom, while the program counts y from the top.
// A pass is (0, 0).
bool parseVertex(const std::string& s, int* x, int* y) {
    const std::string t = lower(s);
    if (t == "pass") {
        *x = *y = 0;
        return true;
    }
    if (t.size() < 2 || t.size() > 3) return false;
    const char* p = std::strchr(kLetters, std::toupper(static_cast<unsigned char>(t[0])));
    if (p == nullptr || *p == '\0') return false;
    const int col = static_cast<int>(p - kLetters) + 1;
    for (size_t i = 1; i < t.size(); i++)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    if (t[1] == '0') return false;
    const int row = std::atoi(t.c_str() + 1);
    if (col > banSize || row < 1 || row > banSize) return false;
    *x = col;
    *y = banSize + 1 - row;
    return true;
}

std::string vertex(int x, int y) {
    if (x == 0 || y == 0) return "pass";
    return std::string(1, kLetters[x - 1]) + std::to_string(banSize + 1 - y);
}

// A generated move as clients compare it: a pass in capitals.
std::string moveAnswer(int x, int y) {
    return x == 0 || y == 0 ? "PASS" : vertex(x, y);
}

const char* colourName(int c) {
    return c == 1 ? "black" : "white";
}

// A new game between two humans on the current board size: the state the
// window's new-game command leaves, minus the dialogs.  Everything starts
// as at start-up but what the controller set for the whole session: the
// board size, komi, the levels, and the random state, so that the next game
// does not replay the last one.
void newGame() {
    const i32 size = banSize, k = komi;
    const i32 level1 = playerLevel[1], level2 = playerLevel[2];
    const uint32_t random = random_state;
    startup_reset();
    banSize = size;
    komi = k;
    playerLevel[1] = level1;
    playerLevel[2] = level2;
    random_state = random;
    teisi_F = 1; // no tick may start a computer turn
    playerKind[1] = playerKind[2] = 0;
    nyuuryoku_F = 1;
    saisei_F = 0;
    sente = 1;
    teban = 1;
    layout_set();
    ban_reset();
    kifuLen = 0;
    ban_zenkousin();
    gameMode = 1;
}

Answer moveLimit() {
    return fail("the record is full (500 moves)");
}

// ---- standard commands -------------------------------------------------

using Args = std::vector<std::string>;

Answer cmdProtocolVersion(const Args&) {
    return ok("2");
}
Answer cmdName(const Args&) {
    return ok("碁天丸");
}
Answer cmdVersion(const Args&) {
    return ok(IGO_VERSION);
}
Answer cmdQuit(const Args&) {
    return ok();
}

Answer cmdBoardsize(const Args& a) {
    int n;
    if (a.size() != 1 || !parseInt(a[0], -1000000, 1000000, &n)) return fail(kSyntax);
    if (n != 9 && n != 13 && n != 19) return fail("unacceptable size");
    banSize = n;
    newGame();
    return ok();
}

Answer cmdClearBoard(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    newGame();
    return ok();
}

Answer cmdKomi(const Args& a) {
    if (a.size() != 1) return fail(kSyntax);
    double k;
    if (!parseFloat(a[0], &k)) return fail(kSyntax);
    // The limit holds for the tenths that are kept.
    const double tenths = std::round(k * 10);
    if (!(std::fabs(tenths) <= KOMI_MAX)) return fail("komi out of range");
    komi = static_cast<i32>(tenths);
    // The evaluation counts komi: rebuild it now, as starting a game does.
    ban_zenkousin();
    return ok();
}

bool boardEmpty() {
    if (tesuu != 0) return false;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            if (Ban[x][y].iro != 0) return false;
    return true;
}

// The black stones of the start position, as GTP lists a handicap.
std::string handicapStones() {
    std::string s;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++)
            if (Ban[x][y].iro == 1) s += (s.empty() ? "" : " ") + vertex(x, y);
    return s;
}

// The program's own handicap points (GTP's on every size) as the start
// position, white to move.  Komi stays as set.
std::string placeHandicap(int n) {
    teaiSel = n;
    okiisi_set();
    ban_zenkousin();
    sente = teban = 2;
    return handicapStones();
}

Answer cmdFixedHandicap(const Args& a) {
    int n;
    if (a.size() != 1 || !parseInt(a[0], -1000000, 1000000, &n)) return fail(kSyntax);
    if (n < 2 || n > 9) return fail("invalid number of stones");
    if (!boardEmpty()) return fail("board not empty");
    return ok(placeHandicap(n));
}

// The engine's choice: the fixed points, at most nine stones (GTP lets an
// engine place fewer than asked).
Answer cmdPlaceFreeHandicap(const Args& a) {
    int n;
    if (a.size() != 1 || !parseInt(a[0], -1000000, 1000000, &n)) return fail(kSyntax);
    if (n < 2 || n > banSize * banSize - 1) return fail("invalid number of stones");
    if (!boardEmpty()) return fail("board not empty");
    return ok(placeHandicap(n < 9 ? n : 9));
}

// The client's choice: black stones on the points named, white to move.
Answer cmdSetFreeHandicap(const Args& a) {
    if (a.empty()) return fail(kSyntax);
    std::vector<std::pair<int, int>> points;
    for (const std::string& t : a) {
        int x, y;
        if (!parseVertex(t, &x, &y)) return fail(kSyntax);
        points.emplace_back(x, y);
    }
    if (!boardEmpty()) return fail("board not empty");
    if (points.size() < 2 || points.size() > static_cast<size_t>(banSize * banSize - 1))
        return fail("bad vertex list");
    for (size_t i = 0; i < points.size(); i++) {
        if (points[i].first == 0) return fail("bad vertex list");
        for (size_t j = 0; j < i; j++)
            if (points[j] == points[i]) return fail("bad vertex list");
    }
    for (const auto& p : points) Ban[p.first][p.second].iro = Ban[p.first][p.second].iro_banmen = 1;
    ban_zenkousin();
    sente = teban = 2;
    return ok();
}

Answer play(int c, int x, int y) {
    if (tesuu >= TESUU_MAX) return moveLimit();
    // A refused move changes nothing, not even the side to move.
    if (x != 0) {
        const int legal = utu_kanou(x, y, c);
        kou_F = 0;
        if (!legal) return fail("illegal move");
    }
    teban = c;
    teX = x;
    teY = y;
    te_utu(teX, teY, teban);
    return ok();
}

Answer cmdPlay(const Args& a) {
    int c, x, y;
    if (a.size() != 2 || !parseColour(a[0], &c) || !parseVertex(a[1], &x, &y)) return fail(kSyntax);
    return play(c, x, y);
}

// The generator's choice for c, or (0, 0) when it has no move; false when
// the legality test refuses its choice.  The side to move, teX/teY and the
// ko flag are as before; what the generator carries from one move to the
// next (the ladder cache, dame, the random state) goes on.
bool chooseMove(int c, int* x, int* y) {
    const i32 before = teban, tx = teX, ty = teY, kou = kou_F;
    teban = c;
    int legal = 1;
    if (te_kime()) {
        *x = teX;
        *y = teY;
        legal = utu_kanou(*x, *y, c);
    } else {
        *x = *y = 0;
    }
    teban = before;
    teX = tx;
    teY = ty;
    kou_F = kou;
    return legal != 0;
}

Answer cmdGenmove(const Args& a) {
    int c, x, y;
    if (a.size() != 1 || !parseColour(a[0], &c)) return fail(kSyntax);
    if (tesuu >= TESUU_MAX) return moveLimit();
    if (!chooseMove(c, &x, &y)) return fail("the move generator chose an illegal move");
    // Played as the window's computer turn plays it.
    teban = c;
    teX = x;
    teY = y;
    te_utu(x, y, c);
    return ok(moveAnswer(x, y));
}

Answer cmdRegGenmove(const Args& a) {
    int c, x, y;
    if (a.size() != 1 || !parseColour(a[0], &c)) return fail(kSyntax);
    if (!chooseMove(c, &x, &y)) return fail("the move generator chose an illegal move");
    return ok(moveAnswer(x, y));
}

Answer cmdUndo(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    if (tesuu == 0) return fail("cannot undo");
    const i32 mover = kifuPtr->iro;
    // One step back as the take-back does; the undone move leaves the record.
    kifuSaisei(0, 1, 1);
    kifuLen = tesuu;
    teban = mover == 1 || mover == 2 ? mover : 3 - teban;
    kou_F = 0;
    return ok();
}

Answer cmdShowboard(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    std::string head = "   ";
    for (int x = 1; x <= banSize; x++) {
        head += kLetters[x - 1];
        head += ' ';
    }
    std::string s = "\n" + head + "\n";
    const KifuRec& last = *kifuPtr;
    const int lx = tesuu > 0 ? last.x : 0, ly = tesuu > 0 ? last.y : 0;
    for (int y = 1; y <= banSize; y++) {
        char num[16];
        std::snprintf(num, sizeof num, "%2d", banSize + 1 - y);
        s += num;
        // The last move stands in brackets.
        for (int x = 1; x <= banSize; x++) {
            s += (x == lx && y == ly) ? '(' : (x - 1 == lx && y == ly) ? ')' : ' ';
            const int c = Ban[x][y].iro;
            s += c == 1 ? 'X' : c == 2 ? 'O' : '.';
        }
        s += (banSize == lx && y == ly) ? ')' : ' ';
        s += num;
        s += "\n";
    }
    s += head + "\n";
    char tail[160];
    std::snprintf(tail, sizeof tail, "move %d, %s to move, prisoners black %d white %d, komi %.1f",
                  tesuu, colourName(teban == 2 ? 2 : 1), agehama[1], agehama[2], komi / 10.0);
    s += tail;
    return ok(s);
}

// What an analysis or the judgement writes, kept aside while a report
// analyses the position for itself.
struct Saved {
    BunsekiHozon bunseki;
    i32 gameMode, nyuuryoku_F, zihyouziMode, hantei_F, seiti_F;
    i8 saisei_F;
    HanteiRec hantei;
};
Saved saved; // large: static, never on the stack

void saveGame() {
    bunseki_hozon(saved.bunseki);
    saved.gameMode = gameMode;
    saved.nyuuryoku_F = nyuuryoku_F;
    saved.zihyouziMode = zihyouziMode;
    saved.hantei_F = hantei_F;
    saved.saisei_F = saisei_F;
    saved.seiti_F = seiti_F;
    std::memcpy(&saved.hantei, &hantei, sizeof hantei);
    sityou_cache_keep();
}

void restoreGame() {
    bunseki_modosu(saved.bunseki);
    gameMode = saved.gameMode;
    nyuuryoku_F = saved.nyuuryoku_F;
    zihyouziMode = saved.zihyouziMode;
    hantei_F = saved.hantei_F;
    saisei_F = saved.saisei_F;
    seiti_F = saved.seiti_F;
    std::memcpy(&hantei, &saved.hantei, sizeof hantei);
    sityou_cache_back();
}

// The commands that report on the position (final_score, final_status_list,
// estimate_score, igo_counts, igo_fields, the gfx views) answer from an analysis of the
// position alone, made for them: as after setting the position up, with no
// stone held dead and no seki mark from an earlier analysis and no ladder
// answer found in an earlier position.  The analysis the moves keep carries
// such things, and a reg_genmove leaves the answers of its test moves in the
// ladder cache, so the same position could be judged two ways.  Whatever the
// analysis and the report change is put back afterwards: the next move is
// analysed and chosen as if nobody had asked.
Answer onFreshAnalysis(const std::function<Answer()>& report) {
    saveGame();
    sityou_cache_clear();
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            BanRec& b = Ban[x][y];
            b.G_rio = 0;
            b.dame = 0;
            b.zi = 0;
            b.seiryoku = b.sei_aki = 0;
        }
    ban_zenkousin();
    const Answer r = report();
    restoreGame();
    return r;
}

// The dead stones igo_mark_dead named, for the position they were named on:
// any change of the position drops them and the judgement's own stand.
struct Marking {
    bool set;
    i32 banSize, tesuu;
    i8 iro[BAN_DIM][BAN_DIM];
    i8 sini[BAN_DIM][BAN_DIM];
};
Marking marking;

bool markingStands() {
    if (!marking.set || marking.banSize != banSize || marking.tesuu != tesuu) return false;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            if (marking.iro[x][y] != Ban[x][y].iro) return false;
    return true;
}

// What a judgement of the current position says: on each stone 0 alive,
// 1 dead, 2 seki; on each point empty after the lifting (the points of dead
// stones among them) 3 black territory, 4 white territory, 5 dame; -1 else.
enum { ALIVE, DEAD, SEKI, BLACK_TERRITORY, WHITE_TERRITORY, DAME };
struct Judged {
    i32 hyouka;
    i8 stone[BAN_DIM][BAN_DIM];
    i8 point[BAN_DIM][BAN_DIM];
};
Judged judged;

// The judgement as the window makes it, with the marking when one stands,
// on a copy of the game: nothing of the game changes.
void judge() {
    const bool marked = markingStands();
    onFreshAnalysis([marked] {
        gameMode = 0;
        nyuuryoku_F = 0;
        saisei_F = 0;
        hantei_tesuu = -1; // a judgement of its own, never one left before
        syuukyoku_hantei();
        if (marked) sini_mark_set(marking.sini);
        judged.hyouka = hyouka;
        for (int x = 1; x <= banSize; x++)
            for (int y = 1; y <= banSize; y++) {
                const BanRec& b = Ban[x][y];
                i8 st = -1, pt = -1;
                if (hantei.iro[x][y] != 0)
                    st = hantei.sini[x][y] ? DEAD : b.G_rio == 3 || b.seki_F ? SEKI : ALIVE;
                if (b.iro == 0)
                    pt = b.zi == 1 ? BLACK_TERRITORY : b.zi == 2 ? WHITE_TERRITORY : DAME;
                judged.stone[x][y] = st;
                judged.point[x][y] = pt;
            }
        return ok();
    });
}

Answer cmdFinalScore(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    judge();
    const i32 h = judged.hyouka;
    // hyouka is white's lead in tenths.
    if (h == 0) return ok("0");
    const i32 m = std::abs(h);
    char buf[32];
    if (m % 10 == 0)
        std::snprintf(buf, sizeof buf, "%c+%d", h > 0 ? 'W' : 'B', m / 10);
    else
        std::snprintf(buf, sizeof buf, "%c+%d.%d", h > 0 ? 'W' : 'B', m / 10, m % 10);
    return ok(buf);
}

// alive, dead or seki by the cluster values the analysis left on the stones.
int statusOf(int x, int y) {
    const BanRec& b = Ban[x][y];
    if (b.G_rio >= 5) return 1;
    if (b.G_rio == 3 || b.seki_F) return 2;
    return 0;
}

Answer cmdFinalStatusList(const Args& a) {
    if (a.size() != 1) return fail(kSyntax);
    static const char* const kinds[] = {"alive",           "dead", "seki", "black_territory",
                                        "white_territory", "dame"};
    const std::string t = lower(a[0]);
    int want = -1;
    for (int k = 0; k < 6; k++)
        if (t == kinds[k]) want = k;
    if (want < 0) return fail(kSyntax);
    judge();
    std::string s;
    if (want >= BLACK_TERRITORY) {
        // The points on one line, rows from the top.
        for (int y = 1; y <= banSize; y++)
            for (int x = 1; x <= banSize; x++)
                if (judged.point[x][y] == want) s += (s.empty() ? "" : " ") + vertex(x, y);
        return ok(s);
    }
    // One line per string, its stones in scan order.
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro == 0) continue;
        const GrupRec& r = Grup[g];
        if (judged.stone[r.G_isiX[1]][r.G_isiY[1]] != want) continue;
        std::string line;
        for (int i = 1; i <= r.G_kazu; i++) {
            if (i > 1) line += ' ';
            line += vertex(r.G_isiX[i], r.G_isiY[i]);
        }
        if (!s.empty()) s += "\n";
        s += line;
    }
    return ok(s);
}

// igo_mark_dead [VERTEX...]: the strings on these points are dead, all others
// alive, for final_score and final_status_list on this position.
Answer cmdIgoMarkDead(const Args& a) {
    Marking m{};
    for (const std::string& v : a) {
        int x, y;
        if (!parseVertex(v, &x, &y) || x == 0) return fail(kSyntax);
        if (Ban[x][y].iro != 1 && Ban[x][y].iro != 2) return fail("no stone on " + v);
        const GrupRec& g = Grup[Ban[x][y].grupNo];
        for (int i = 1; i <= g.G_kazu; i++) m.sini[g.G_isiX[i]][g.G_isiY[i]] = 1;
    }
    m.set = true;
    m.banSize = banSize;
    m.tesuu = tesuu;
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) m.iro[x][y] = Ban[x][y].iro;
    marking = m;
    return ok();
}

Answer cmdTimeSettings(const Args& a) {
    int v;
    if (a.size() != 3) return fail(kSyntax);
    for (const auto& t : a)
        if (!parseInt(t, 0, 2147483647L, &v)) return fail(kSyntax);
    return ok();
}

Answer cmdTimeLeft(const Args& a) {
    int c, v;
    if (a.size() != 3 || !parseColour(a[0], &c) || !parseInt(a[1], 0, 2147483647L, &v) ||
        !parseInt(a[2], 0, 2147483647L, &v))
        return fail(kSyntax);
    return ok();
}

// ---- extensions ----------------------------------------------------------

Answer cmdIsLegal(const Args& a) {
    int c, x, y;
    if (a.size() != 2 || !parseColour(a[0], &c) || !parseVertex(a[1], &x, &y)) return fail(kSyntax);
    if (x == 0) return ok("1");
    const int legal = utu_kanou(x, y, c);
    kou_F = 0; // a question, not a refused click
    return ok(legal ? "1" : "0");
}

Answer cmdListStones(const Args& a) {
    int c;
    if (a.size() != 1 || !parseColour(a[0], &c)) return fail(kSyntax);
    std::string s;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++)
            if (Ban[x][y].iro == c) {
                if (!s.empty()) s += ' ';
                s += vertex(x, y);
            }
    return ok(s);
}

// A whole token as a 32-bit number, negative ones taken modulo 2^32.
bool parseState(const std::string& t, uint32_t* out) {
    if (t.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -2147483648LL || v > 4294967295LL) return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

Answer cmdSetRandomSeed(const Args& a) {
    uint32_t v;
    if (a.size() != 1 || !parseState(a[0], &v)) return fail(kSyntax);
    random_state = v;
    return ok();
}

// The stones COLOR has taken.
Answer cmdCaptures(const Args& a) {
    int c;
    if (a.size() != 1 || !parseColour(a[0], &c)) return fail(kSyntax);
    return ok(std::to_string(agehama[c]));
}

// White's lead in tenths as a score: W+x, B+x, or W+0.0 when even.
std::string scoreText(i32 h) {
    const i32 m = std::abs(h);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c+%d.%d", h >= 0 ? 'W' : 'B', m / 10, m % 10);
    return buf;
}

// The analysis' evaluation of the position on the board, with the bounds
// (white's lead, one number: the evaluation has no spread) after it.
Answer cmdEstimateScore(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    return onFreshAnalysis([] {
        const i32 h = hyouka;
        char bound[32];
        std::snprintf(bound, sizeof bound, "%s%d.%d", h < 0 ? "-" : "", std::abs(h) / 10,
                      std::abs(h) % 10);
        return ok(scoreText(h) + " (upper bound: " + bound + ", lower: " + bound + ")");
    });
}

// The moves so far, the last first; a handicap is no move.
Answer cmdMoveHistory(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    std::string s;
    for (int n = tesuu; n >= 1; n--) {
        const KifuRec& r = kifu[n];
        if (r.iro != 1 && r.iro != 2) continue;
        if (!s.empty()) s += "\n";
        s += std::string(colourName(r.iro)) + " " + moveAnswer(r.x, r.y);
    }
    return ok(s);
}

// level 1..10 onto the three computer players for both colours: 1-3 碁天丸三男,
// 4-7 碁天丸次男, 8-10 碁天丸長男 (the one that reads the most attacks).
Answer cmdLevel(const Args& a) {
    int n;
    if (a.size() != 1 || !parseInt(a[0], -1000000, 1000000, &n)) return fail(kSyntax);
    if (n < 1 || n > 10) return fail("level out of range (1 to 10)");
    playerLevel[1] = playerLevel[2] = n <= 3 ? 3 : n <= 7 ? 2 : 1;
    return ok();
}

// ---- the program's own ---------------------------------------------------

Answer cmdIgoLevel(const Args& a) {
    int c, n;
    if (a.size() != 2 || !parseColour(a[0], &c) || !parseInt(a[1], 1, 3, &n)) return fail(kSyntax);
    playerLevel[c] = n;
    return ok(kLevelNames[n]);
}

// Without N the generator's state, with N a new state.
Answer cmdIgoRandomState(const Args& a) {
    if (a.size() > 1) return fail(kSyntax);
    if (a.empty()) return ok(std::to_string(random_state));
    uint32_t v;
    if (!parseState(a[0], &v)) return fail(kSyntax);
    random_state = v;
    return ok();
}

// The per-point fields GoGui can show as a board: one line per row from the
// top, x = 1 .. banSize.
struct Field {
    const char* name;
    long (*value)(int x, int y);
};
const Field kFields[] = {
    {"iro", [](int x, int y) -> long { return Ban[x][y].iro; }},
    {"zi", [](int x, int y) -> long { return Ban[x][y].zi; }},
    {"G_rio", [](int x, int y) -> long { return Ban[x][y].G_rio; }},
    {"seki_F", [](int x, int y) -> long { return Ban[x][y].seki_F; }},
    {"dame", [](int x, int y) -> long { return Ban[x][y].dame; }},
    {"seiryoku", [](int x, int y) -> long { return Ban[x][y].seiryoku; }},
    {"sei_aki", [](int x, int y) -> long { return Ban[x][y].sei_aki; }},
    {"aki", [](int x, int y) -> long { return Ban[x][y].aki; }},
    {"grupNo", [](int x, int y) -> long { return Ban[x][y].grupNo; }},
    // Empty regions belong to no cluster.
    {"G_mureNo",
     [](int x, int y) -> long { return Ban[x][y].iro == 0 ? 0 : Grup[Ban[x][y].grupNo].G_mureNo; }},
};

Answer cmdIgoFields(const Args& a) {
    if (a.size() != 1) return fail(kSyntax);
    for (const Field& f : kFields) {
        if (a[0] != f.name) continue;
        return onFreshAnalysis([&f] {
            std::string s;
            for (int y = 1; y <= banSize; y++) {
                s += "\n";
                for (int x = 1; x <= banSize; x++) {
                    if (x > 1) s += ' ';
                    s += std::to_string(f.value(x, y));
                }
            }
            return ok(s);
        });
    }
    return fail("unknown field");
}

Answer cmdIgoCounts(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    return onFreshAnalysis([] {
        char buf[256];
        std::snprintf(buf, sizeof buf,
                      "tesuu %d teban %d hyouka %d ziKazu %d %d siniKazu %d %d agehama %d %d",
                      tesuu, teban, hyouka, ziKazu[1], ziKazu[2], siniKazu[1], siniKazu[2],
                      agehama[1], agehama[2]);
        return ok(buf);
    });
}

// The record code talks to the user through file dialogs and message boxes:
// the dialog is answered with the path, and the messages become the answer.
std::string boxes;

void scriptDialogs(const std::string& path) {
    boxes.clear();
    headless_on_file_dialog([path](int, const char*, std::string& chosen) {
        chosen = path;
        return true;
    });
    // No one is there to answer a question (save over a record that lost
    // its variations?): いいえ, so nothing is lost without a word.
    headless_on_message_box([](const char* text, const char*, int icon) {
        if (!boxes.empty()) boxes += ' ';
        for (const char* p = text; *p; p++) boxes += *p == '\n' ? ' ' : *p;
        return (icon & PMB_YESNO) ? 0 : 1;
    });
}

void endDialogs() {
    headless_on_file_dialog(nullptr);
    headless_on_message_box(nullptr);
}

// The extension of the file name, lower case, with its dot.
std::string extension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return lower(path.substr(dot));
}

// After a load the game goes on from the position on the board, between
// two humans, as after continuing a game.
void playOn() {
    gameMode = 1;
    nyuuryoku_F = 1;
    syuukyoku_F = 0;
    teisi_F = 1;
    saisei_F = 0;
    // An SGF record says whose move it is: PL[] in the start position, else
    // the colour of the next move or the one after the last.
    if (recordBuf.layout == LAYOUT_SGF && recordBuf.teban != 0 && tesuu == kifuLen) {
        teban = recordBuf.teban;
        return;
    }
    // The side after the last move that put a stone or passed: a move of
    // colour 0, which a record may hold, belongs to neither side.
    for (int n = tesuu; n > 0; n--)
        if (kifu[n].iro == 1 || kifu[n].iro == 2) {
            teban = 3 - kifu[n].iro;
            return;
        }
    // A start position of black stones alone is a handicap: white first.
    int black = 0, white = 0;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            black += Ban[x][y].iro == 1;
            white += Ban[x][y].iro == 2;
        }
    teban = black > 0 && white == 0 ? 2 : 1;
}

Answer cmdIgoLoad(const Args& a) {
    if (a.size() != 1) return fail(kSyntax);
    const std::string ext = extension(a[0]);
    scriptDialogs(a[0]);
    // A refused file leaves the game as it was; a file that did load may
    // still have shown a message.
    const bool loaded = (ext == ".ban" ? banYomikomi(hWndMain) : kifuYomikomi(hWndMain)) != 0;
    endDialogs();
    if (!loaded) return fail(boxes.empty() ? "cannot load " + a[0] : boxes);
    playOn();
    // Warnings of a record that did load (a move of colour 0, a board that
    // stops early) are passed on.
    return ok(boxes);
}

Answer cmdIgoSave(const Args& a) {
    if (a.size() != 1) return fail(kSyntax);
    const std::string ext = extension(a[0]);
    if (ext != ".kf1" && ext != ".ban" && ext != ".sgf")
        return fail("the file name must end in .kf1, .sgf or .ban");
    // Saving ends the game in the window; here play goes on, so the file is
    // written without the menu command.  What the save says (a name that
    // loses characters) comes with the answer.
    scriptDialogs(a[0]);
    const int kind = ext == ".ban" ? 1 : 2;
    const bool saved = (kind == 1 ? banFileDlg(hWndMain, 1) : kifuFileDlg(hWndMain, 1)) &&
                       fileSave(hWndMain, kind) != 0;
    endDialogs();
    if (!saved) return fail(boxes);
    return ok(boxes);
}

// loadsgf FILE [MOVE]: the file is SGF whatever its name; with MOVE the
// position before that move, with the moves after it gone from the record
// (MOVE 0 is the whole game).
Answer cmdLoadsgf(const Args& a) {
    if (a.empty() || a.size() > 2) return fail(kSyntax);
    int before = 0;
    // Move 0, as clients send it, is the whole game.
    if (a.size() == 2 && !parseInt(a[1], 0, 1000000, &before)) return fail(kSyntax);
    if (a[0].size() >= sizeof fileName) return fail("the file name is too long");
    scriptDialogs(a[0]);
    std::snprintf(fileName, sizeof fileName, "%s", a[0].c_str());
    // The position before move MOVE needs only the moves before it.
    sgf_moves_wanted = before > 0 ? before - 1 : -1;
    const bool loaded = kifuYomikomiFile(hWndMain, 1) != 0;
    sgf_moves_wanted = -1;
    endDialogs();
    if (!loaded) return fail(boxes.empty() ? "cannot load " + a[0] : boxes);
    playOn();
    // As other engines answer it: the colour to play.
    return ok(colourName(teban));
}

// printsgf [FILE]: the game so far, as the answer or into the file.
Answer cmdPrintsgf(const Args& a) {
    if (a.size() > 1) return fail(kSyntax);
    std::string text = sgf_text();
    if (a.empty()) {
        text.pop_back(); // the answer's own line break ends it
        // An empty line would end the answer: a blank line in a comment
        // holds a space here.
        for (size_t i = text.find("\n\n"); i != std::string::npos; i = text.find("\n\n", i))
            text.insert(i + 1, " ");
        return ok(text);
    }
    // Whole or not at all, as the saves write: a write that fails half-way
    // leaves the file that was there.
    auto why = [](int err) -> std::string {
        if (err == HOZON_NOT_FILE) return "not a regular file";
        if (err == HOZON_FOLDER_LOCKED) return "the folder may not be written";
        return std::strerror(err);
    };
    int err = 0;
    std::FILE* f = hozon_open(a[0].c_str(), err);
    if (!f) return fail("cannot write " + a[0] + ": " + why(err));
    std::fputs(text.c_str(), f);
    if (!hozon_close(f, err)) return fail("cannot write " + a[0] + ": " + why(err));
    return ok();
}

// GoGui's gfx answer: one line per kind of mark, only kinds that occur.
void gfxLine(std::string& s, const char* kind, const std::string& points) {
    if (points.empty()) return;
    s += "\n";
    s += kind;
    s += points;
}

// Territory marks: empty points by their owner.
void gfxTerritory(std::string& s) {
    for (int c = 1; c <= 2; c++) {
        std::string points;
        for (int y = 1; y <= banSize; y++)
            for (int x = 1; x <= banSize; x++)
                if (Ban[x][y].iro == 0 && Ban[x][y].zi == c) points += " " + vertex(x, y);
        gfxLine(s, c == 1 ? "BLACK" : "WHITE", points);
    }
}

Answer cmdIgoGfxZi(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    return onFreshAnalysis([] {
        std::string s;
        gfxTerritory(s);
        return ok(s);
    });
}

// Territory, and the stones by their cluster's life and death: dead marked,
// seki as triangles, weak as circles.
Answer gfxSikatu();

Answer cmdIgoGfxSikatu(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    return onFreshAnalysis(gfxSikatu);
}

Answer gfxSikatu() {
    std::string s;
    gfxTerritory(s);
    std::string dead, seki, weak;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            if (Ban[x][y].iro == 0) continue;
            const int st = statusOf(x, y);
            const std::string v = " " + vertex(x, y);
            if (st == 1)
                dead += v;
            else if (st == 2)
                seki += v;
            else if (Ban[x][y].G_rio == 2)
                weak += v;
        }
    gfxLine(s, "MARK", dead);
    gfxLine(s, "TRIANGLE", seki);
    gfxLine(s, "CIRCLE", weak);
    return ok(s);
}

Answer cmdAnalyzeCommands(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    return ok("dboard/影響力 (全ての石)/igo_fields sei_aki\n"
              "dboard/影響力 (死石を除く)/igo_fields seiryoku\n"
              "gfx/地/igo_gfx_zi\n"
              "gfx/死活/igo_gfx_sikatu\n"
              "sboard/地 (zi)/igo_fields zi\n"
              "sboard/死活値 (G_rio)/igo_fields G_rio\n"
              "sboard/セキ (seki_F)/igo_fields seki_F\n"
              "sboard/ダメ (dame)/igo_fields dame\n"
              "sboard/アキ (aki)/igo_fields aki\n"
              "sboard/連番号 (grupNo)/igo_fields grupNo\n"
              "sboard/群番号 (G_mureNo)/igo_fields G_mureNo\n"
              "string/評価/igo_counts");
}

Answer cmdKnownCommand(const Args& a);
Answer cmdListCommands(const Args& a);

struct Command {
    const char* name;
    Answer (*run)(const Args&);
};
const Command kCommands[] = {
    {"protocol_version", cmdProtocolVersion},
    {"name", cmdName},
    {"version", cmdVersion},
    {"known_command", cmdKnownCommand},
    {"list_commands", cmdListCommands},
    {"quit", cmdQuit},
    {"boardsize", cmdBoardsize},
    {"clear_board", cmdClearBoard},
    {"komi", cmdKomi},
    {"fixed_handicap", cmdFixedHandicap},
    {"place_free_handicap", cmdPlaceFreeHandicap},
    {"set_free_handicap", cmdSetFreeHandicap},
    {"play", cmdPlay},
    {"genmove", cmdGenmove},
    {"undo", cmdUndo},
    {"showboard", cmdShowboard},
    {"final_score", cmdFinalScore},
    {"final_status_list", cmdFinalStatusList},
    {"igo_mark_dead", cmdIgoMarkDead},
    {"time_settings", cmdTimeSettings},
    {"time_left", cmdTimeLeft},
    {"is_legal", cmdIsLegal},
    {"list_stones", cmdListStones},
    {"reg_genmove", cmdRegGenmove},
    {"set_random_seed", cmdSetRandomSeed},
    {"captures", cmdCaptures},
    {"estimate_score", cmdEstimateScore},
    {"move_history", cmdMoveHistory},
    {"level", cmdLevel},
    {"igo_level", cmdIgoLevel},
    {"igo_random_state", cmdIgoRandomState},
    {"igo_fields", cmdIgoFields},
    {"igo_counts", cmdIgoCounts},
    {"loadsgf", cmdLoadsgf},
    {"printsgf", cmdPrintsgf},
    {"igo_load", cmdIgoLoad},
    {"igo_save", cmdIgoSave},
    {"igo_gfx_zi", cmdIgoGfxZi},
    {"igo_gfx_sikatu", cmdIgoGfxSikatu},
    {"gogui-analyze_commands", cmdAnalyzeCommands},
};

const Command* findCommand(const std::string& name) {
    for (const Command& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

Answer cmdKnownCommand(const Args& a) {
    if (a.size() != 1) return fail(kSyntax);
    return ok(findCommand(a[0]) ? "true" : "false");
}

Answer cmdListCommands(const Args& a) {
    if (!a.empty()) return fail(kSyntax);
    std::string s;
    for (const Command& c : kCommands) {
        if (!s.empty()) s += "\n";
        s += c.name;
    }
    return ok(s);
}

} // namespace

void gtp_init() {
    // Nothing is shown: the engine runs without the picture files.
    headless_draw_without_files(true);
    banSize = 19;
    komi = 55;
    playerLevel[1] = playerLevel[2] = 2;
    newGame();
    headless_clear_log();
}

std::string gtp_line(const std::string& raw, int* quit) {
    // Control characters go, tabs become blanks, '#' starts a comment.
    std::string line;
    for (char ch : raw) {
        if (ch == '#') break;
        if (ch == '\t')
            line += ' ';
        else if (static_cast<unsigned char>(ch) >= 32 && ch != 127)
            line += ch;
    }
    Args words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') i++;
        size_t j = i;
        while (j < line.size() && line[j] != ' ') j++;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    if (words.empty()) return "";
    std::string id;
    if (std::isdigit(static_cast<unsigned char>(words[0][0]))) {
        bool digits = true;
        for (char ch : words[0]) digits &= std::isdigit(static_cast<unsigned char>(ch)) != 0;
        if (digits) {
            id = words[0];
            words.erase(words.begin());
        }
    }
    Answer r;
    if (words.empty()) {
        r = fail("unknown command");
    } else {
        const Command* c = findCommand(words[0]);
        const Args args(words.begin() + 1, words.end());
        r = c ? c->run(args) : fail("unknown command");
        if (c && r.ok && c->run == cmdQuit) *quit = 1;
    }
    // The painters log every draw; nobody reads the log here.
    headless_clear_log();
    std::string out = (r.ok ? "=" : "?") + id;
    // A board or a list starts on its own line.
    if (!r.text.empty()) out += (r.text[0] == '\n' ? "" : " ") + r.text;
    return out + "\n\n";
}

int gtp_run(std::FILE* in, std::FILE* out) {
    std::string line;
    int quit = 0;
    int ch;
    while (!quit) {
        line.clear();
        bool any = false;
        while ((ch = std::fgetc(in)) != EOF) {
            any = true;
            if (ch == '\n') break;
            line += static_cast<char>(ch);
        }
        if (!any) break;
        const std::string answer = gtp_line(line, &quit);
        if (!answer.empty()) {
            std::fputs(answer.c_str(), out);
            std::fflush(out);
        }
        if (ch == EOF) break;
    }
    return 0;
}
