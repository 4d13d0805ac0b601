// Reading record and position files: formatted input as the writer's layout
// allows it (any whitespace before a number, CR LF or LF), with every value
// checked against the tables before it is kept.
#include "records/yomi.h"
#include "records/plain_ban.h"
#include "platform/sjis.h"
#include <climits>
#include <cstdarg>
#include <cstring>

RecordBuf recordBuf;

namespace {

struct In {
    FILE* f;
    int line;   // 1-based line of the next character
    bool bad;   // an error is in recordBuf.msg
    long count; // bytes taken from the file
};

// Reading stops here: no file the program writes comes near it, and a device
// or a file of one endless line must not keep the program reading forever.
constexpr long RECORD_BYTES_MAX = 1L << 20;

int rd(In& in) {
    if (in.count >= RECORD_BYTES_MAX) {
        in.count = RECORD_BYTES_MAX + 1;
        return EOF;
    }
    int c = getc(in.f);
    if (c == EOF) return c;
    in.count++;
    if (c == '\n') in.line++;
    return c;
}

void unrd(In& in, int c) {
    if (c == EOF) return;
    if (c == '\n') in.line--;
    in.count--;
    ungetc(c, in.f);
}

constexpr int NO_CHAR = EOF - 1; // nothing read (the width was used up)

bool is_ws(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void skip_ws(In& in) {
    int c;
    do c = rd(in);
    while (is_ws(c));
    unrd(in, c);
}

bool fail(In& in, int line, const char* fmt, ...) {
    if (in.bad) return false;
    in.bad = true;
    if (in.count > RECORD_BYTES_MAX) {
        std::snprintf(
            recordBuf.msg, sizeof recordBuf.msg,
            "ファイルを読み込めません。\n%ld KB を超えるファイルは棋譜でも盤面でもありません。",
            RECORD_BYTES_MAX / 1024);
        return false;
    }
    char what[200];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(what, sizeof what, fmt, ap);
    va_end(ap);
    std::snprintf(recordBuf.msg, sizeof recordBuf.msg, "ファイルを読み込めません。\n%d行目: %s",
                  line, what);
    return false;
}

// An integer as formatted input reads it: whitespace, a sign, digits; with
// width > 0 at most that many characters after the whitespace.
bool rd_int(In& in, int& v, int width = 0) {
    skip_ws(in);
    const int line = in.line;
    int left = width > 0 ? width : INT_MAX;
    int c = rd(in);
    bool neg = false;
    if (c == '-' || c == '+') {
        neg = c == '-';
        c = --left > 0 ? rd(in) : NO_CHAR;
    }
    if (c < '0' || c > '9') {
        if (c == EOF) return fail(in, line, "ファイルが途中で終わっています。");
        if (c != NO_CHAR) unrd(in, c);
        return fail(in, line, "数値がありません。");
    }
    long long n = 0;
    for (;;) {
        n = n * 10 + (c - '0');
        if (n > static_cast<long long>(INT_MAX) + 1) return fail(in, line, "数値が大きすぎます。");
        if (--left == 0) break;
        c = rd(in);
        if (c < '0' || c > '9') {
            unrd(in, c);
            break;
        }
    }
    if (neg) n = -n;
    if (n > INT_MAX) return fail(in, line, "数値が大きすぎます。");
    v = static_cast<int>(n);
    return true;
}

// The one character after a number (the end of the file will do as well).
void rd_char(In& in) {
    rd(in);
}

bool rd_comma(In& in) {
    const int line = in.line;
    int c = rd(in);
    if (c == ',') return true;
    unrd(in, c);
    if (c == EOF) return fail(in, line, "ファイルが途中で終わっています。");
    return fail(in, line, "「,」がありません。");
}

// A name line, without its line break; at most 20 bytes kept, never half a
// double-byte character.
bool rd_name(In& in, char* name) {
    const int line = in.line;
    char buf[64];
    size_t n = 0;
    int c, prev = 0;
    bool loneCR = false; // a CR that no LF follows
    while ((c = rd(in)) != EOF && c != '\n') {
        loneCR |= prev == '\r';
        prev = c;
        if (n < sizeof buf - 1) buf[n++] = static_cast<char>(c);
    }
    if (c == EOF && loneCR)
        return fail(in, line, "行の終わりが CR だけです（CR LF か LF にして下さい）。");
    if (c == EOF) return fail(in, line, "ファイルが途中で終わっています。");
    if (n > 0 && buf[n - 1] == '\r') n--;
    buf[n] = 0;
    const size_t k = sjis_fit(buf, 20);
    std::memcpy(name, buf, k);
    name[k] = 0;
    return true;
}

bool rd_banSize(In& in, int& size) {
    const int line = (skip_ws(in), in.line);
    if (!rd_int(in, size)) return false;
    if (size != 9 && size != 13 && size != 19)
        return fail(in, line, "盤の大きさ %d は 9, 13, 19 のどれでもありません。", size);
    return true;
}

// The next number must stand on the given line.
bool same_line(In& in, int line, const char* what) {
    skip_ws(in);
    if (in.line != line) return fail(in, line, "%sがありません。", what);
    return true;
}

bool rd_kifuLen(In& in, int& len) {
    const int line = (skip_ws(in), in.line);
    if (!rd_int(in, len)) return false;
    if (len < 0 || len > TESUU_MAX)
        return fail(in, line, "手数 %d は 0〜%d の範囲にありません。", len, TESUU_MAX);
    return true;
}

// The board section, column by column.  A -1 ends it (and the file) at once:
// returns true with stopLine set.
bool rd_board(In& in) {
    RecordBuf& b = recordBuf;
    const int n = b.banSize;
    for (int x = 0; x <= n + 1; x++)
        for (int y = 0; y <= n + 1; y++) {
            const int line = (skip_ws(in), in.line);
            int v;
            if (!rd_int(in, v)) return false;
            if (v == -1) {
                b.stopLine = line;
                return true;
            }
            if (v < 0 || v > 3)
                return fail(in, line, "盤面の値 %d は 0〜3 のどれでもありません。", v);
            const bool waku = x == 0 || y == 0 || x == n + 1 || y == n + 1;
            if (waku && v != 3)
                return fail(in, line, "盤の外枠 (%d,%d) の値が 3 ではありません。", x, y);
            // 3 is the border's colour: on a board point the analysis would
            // take it for a region of its own and run past its tables.
            if (!waku && v == 3)
                return fail(in, line, "盤の中 (%d,%d) の値が外枠の 3 です。", x, y);
            b.iro[x][y] = static_cast<i8>(v);
            if (y == n + 1) rd_char(in);
        }
    return true;
}

bool on_board(int x, int y) {
    return x >= 1 && x <= recordBuf.banSize && y >= 1 && y <= recordBuf.banSize;
}

// The moves are played on a board of their own as they are read, so that a
// record is kept only when replaying it does what the record says: every
// stone goes onto an empty point and takes exactly the stones it lists.
PlainBan replayBan;
i8 toreru[BAN_DIM][BAN_DIM]; // 1 on a stone the move captures, 2 once listed
int toreruKazu;

// Plays move m of colour c at (x, y) on the replay board and finds what it
// captures; false when the point is taken or the move breaks a rule.
bool replay_te(In& in, int line, int m, int c, int x, int y) {
    std::memset(toreru, 0, sizeof toreru);
    toreruKazu = 0;
    if (x == 0 && y == 0) return true; // a pass
    if (replayBan[x][y] != 0)
        return fail(in, line, "%d手目の位置 (%d,%d) には石があります。", m, x, y);
    if (c == 0) return true; // puts no stone down
    static i32 toriX[TORI_MAX], toriY[TORI_MAX];
    toreruKazu = plain_te(replayBan, x, y, c, toriX, toriY);
    for (int t = 1; t <= toreruKazu; t++) toreru[toriX[t]][toriY[t]] = 1;
    // A move of colour 0 puts no stone down and belongs to neither side: the
    // rule looks past it, as it must in the SGF form, which has no such move.
    const KifuRec* prev = nullptr;
    for (int n = m - 1; n >= 1 && !prev; n--)
        if (recordBuf.kifu[n].iro != 0) prev = &recordBuf.kifu[n];
    const bool takesPrev = prev && on_board(prev->x, prev->y) && toreru[prev->x][prev->y];
    const char* ihan =
        te_ihan(prev, c, x, y, toreruKazu, takesPrev, toreruKazu > 0 || plain_aki(replayBan, x, y));
    if (ihan) return fail(in, line, "%d手目 (%d,%d): %s", m, x, y, ihan);
    return true;
}

bool rd_moves(In& in) {
    RecordBuf& b = recordBuf;
    std::memcpy(replayBan, b.iro, sizeof replayBan);
    for (int m = 1; m <= b.kifuLen; m++) {
        KifuRec& r = b.kifu[m];
        const int line = (skip_ws(in), in.line);
        int c, x, y, k;
        if (!rd_int(in, c, 2)) return false;
        if (!rd_int(in, x) || !rd_comma(in) || !rd_int(in, y)) return false;
        if (!rd_int(in, k)) return false;
        rd_char(in);
        if (c < 0 || c > 2) return fail(in, line, "着手の色 %d は 0〜2 のどれでもありません。", c);
        if (!(x == 0 && y == 0) && !on_board(x, y))
            return fail(in, line, "着手の位置 (%d,%d) は盤の外です。", x, y);
        if (k < 0 || k > TORI_KAZU_MAX)
            return fail(in, line, "取った石の数 %d は 0〜%d の範囲にありません。", k,
                        TORI_KAZU_MAX);
        if (!replay_te(in, line, m, c, x, y)) return false;
        if (c == 0) b.zeroMoves++;
        r.iro = c, r.x = x, r.y = y, r.toriKazu = k;
        for (int t = 1; t <= k; t++) {
            const int tline = (skip_ws(in), in.line);
            int tx, ty;
            if (!rd_int(in, tx) || !rd_comma(in) || !rd_int(in, ty)) return false;
            rd_char(in);
            if (!on_board(tx, ty))
                return fail(in, tline, "取った石の位置 (%d,%d) は盤の外です。", tx, ty);
            if (toreru[tx][ty] == 2)
                return fail(in, tline, "%d手目の取った石 (%d,%d) が二度あります。", m, tx, ty);
            if (toreru[tx][ty] != 1)
                return fail(in, tline, "%d手目は (%d,%d) の石を取りません。", m, tx, ty);
            toreru[tx][ty] = 2;
            r.toriX[t] = tx, r.toriY[t] = ty;
        }
        if (k != toreruKazu)
            return fail(in, line, "%d手目の取った石は %d 個ではなく %d 個です。", m, k, toreruKazu);
        r.toriX[k + 1] = r.toriY[k + 1] = 0;
    }
    return true;
}

} // namespace

const char* te_ihan(const KifuRec* prev, int c, int x, int y, int toru, bool takesPrev, bool aki) {
    if (toru == 0 && !aki) return "自殺手は打てません。";
    if (prev && prev->iro == 3 - c && prev->toriKazu == 1 && prev->toriX[1] == x &&
        prev->toriY[1] == y && toru == 1 && takesPrev)
        return "コウはすぐには取り返せません。";
    return nullptr;
}

void record_clear(int layout) {
    RecordBuf& b = recordBuf;
    b.layout = layout;
    b.banSize = 0;
    b.kifuLen = 0;
    b.komi = 0;
    b.kuro_name[0] = b.siro_name[0] = 0;
    b.kuro_utf8[0] = b.siro_utf8[0] = 0;
    jouhou_clear(b.jouhou);
    b.kekka[0] = 0;
    b.stopLine = 0;
    b.zeroMoves = 0;
    b.teban = 0;
    b.msg[0] = 0;
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) b.iro[x][y] = 3;
}

int read_record(FILE* f, int layout) {
    RecordBuf& b = recordBuf;
    record_clear(layout);
    In in{f, 1, false, 0};

    if (layout != LAYOUT_BAN && (!rd_name(in, b.kuro_name) || !rd_name(in, b.siro_name))) return 0;
    int size = 0, len = 0, k = 0;
    if (layout == LAYOUT_KIF) {
        // Two header lines; the second one holds the values in force.
        for (int i = 0; i < 2; i++) {
            if (i == 0 ? !rd_int(in, size) || !rd_int(in, len)
                       : !rd_banSize(in, size) || !rd_kifuLen(in, len))
                return 0;
            rd_char(in);
        }
    } else if (layout == LAYOUT_KF1) {
        // The three numbers share one line: a header that lacks one would
        // otherwise take it from the board section and fail there.
        const int line = (skip_ws(in), in.line);
        if (!rd_banSize(in, size) || !same_line(in, line, "手数") || !rd_kifuLen(in, len) ||
            !same_line(in, line, "コミ") || !rd_int(in, k))
            return 0;
        if (!komi_ok(k))
            return fail(in, line, "コミ %d は %d〜%d（10分の1目）の範囲にありません。", k,
                        -KOMI_MAX, KOMI_MAX);
        rd_char(in);
    } else {
        if (!rd_banSize(in, size)) return 0;
        rd_char(in);
    }
    b.banSize = size;
    b.kifuLen = len;
    b.komi = k;
    for (int x = 1; x <= size; x++)
        for (int y = 1; y <= size; y++) b.iro[x][y] = 0;
    if (!rd_board(in)) return 0;
    if (b.stopLine) {
        // The reading ended inside the board: the cells not read stay empty
        // and a record keeps no moves.
        b.kifuLen = 0;
        return 1;
    }
    if (layout != LAYOUT_BAN && !rd_moves(in)) return 0;
    return 1;
}
