// SGF records.  Reading runs in two passes over the file held in memory: the
// parser takes the main line of the first game apart into the properties this
// program uses (with their lines, for the messages), then the moves are
// replayed on a board of the reader's own, so that only a game the program
// can replay under its rules reaches recordBuf.
#include "records/sgf.h"
#include "platform/sjis.h"
#include "records/jouhou.h"
#include "records/plain_ban.h"
#include "records/yomi.h"
#include <cstdarg>
#include <cstring>

namespace {

// ---- the parser ------------------------------------------------------------

char fileText[SGF_BYTES_MAX + 1];
char arena[SGF_BYTES_MAX + 1]; // values without their escapes, each terminated

struct Prop {
    char id[3];
    int node; // 0 the root of the main line
    int line;
    int val; // offset in arena
    int len;
};
// Room for a full game, a full board of set-up stones and the rest.
constexpr int PROP_MAX = 8192;
Prop props[PROP_MAX];
int propKazu;
int nodeKazu;

struct Parser {
    const unsigned char* p;
    const unsigned char* end;
    int line;
    int dbcs; // a lead byte takes the next byte with it: 1 Shift-JIS, 2 GBK and Big5
    int arenaUsed;
};

bool fail(const char* fmt, ...) {
    char what[200];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(what, sizeof what, fmt, ap);
    va_end(ap);
    std::snprintf(recordBuf.msg, sizeof recordBuf.msg, "ファイルを読み込めません。\n%s", what);
    return false;
}

bool syntax(const Parser& ps, const char* what) {
    return fail("%d行目: SGF の書式が壊れています（%s）。", ps.line, what);
}

bool dbcs_lead(int dbcs, int c) {
    if (dbcs == 2) return c >= 0x81 && c <= 0xfe;
    return sjis_lead(static_cast<unsigned char>(c));
}

bool at_end(const Parser& ps) {
    return ps.p >= ps.end;
}

int next(Parser& ps) {
    if (at_end(ps)) return -1;
    const int c = *ps.p++;
    if (c == '\n') ps.line++;
    return c;
}

int peek(const Parser& ps) {
    return at_end(ps) ? -1 : *ps.p;
}

void skip_ws(Parser& ps) {
    while (!at_end(ps)) {
        const int c = *ps.p;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') break;
        next(ps);
    }
}

// The properties this program reads; everything else is passed over.
bool wanted(const char* id) {
    static const char* const ids[] = {"B",  "W",  "AB", "AW", "AE", "SZ", "KM",
                                      "PB", "PW", "CA", "GM", "PL", "RE", "C"};
    for (const char* w : ids)
        if (std::strcmp(id, w) == 0) return true;
    return jouhou_index(id) >= 0;
}

// Markup the program does not show.
bool kigou(const char* id) {
    static const char* const ids[] = {"LB", "TR", "SQ", "CR", "MA", "AR", "LN", "SL", "DD"};
    for (const char* w : ids)
        if (std::strcmp(id, w) == 0) return true;
    return false;
}

bool henkaSeen, kigouSeen; // passed over in the last parse

// One value after its "[": escapes resolved (a backslash before a line
// break removes both), kept in the arena when keep.
bool value(Parser& ps, bool keep, int& off, int& len) {
    const int start = ps.line;
    off = ps.arenaUsed;
    char* out = arena + off;
    int n = 0;
    for (;;) {
        int c = next(ps);
        if (c < 0) {
            ps.line = start;
            return syntax(ps, "「]」がありません");
        }
        if (c == ']') break;
        if (c == '\\') {
            c = next(ps);
            if (c < 0) continue;
            if (c == '\n' || c == '\r') {
                const int d = peek(ps);
                if ((d == '\n' || d == '\r') && d != c) next(ps);
                continue;
            }
        }
        if (ps.dbcs && dbcs_lead(ps.dbcs, c) && !at_end(ps)) {
            if (keep) out[n++] = static_cast<char>(c);
            c = next(ps);
        }
        if (keep) out[n++] = static_cast<char>(c);
    }
    if (keep) {
        out[n] = 0;
        ps.arenaUsed += n + 1;
    }
    len = n;
    return true;
}

// A node after its ";": properties until the next ";", "(" or ")".
bool node(Parser& ps, bool keep) {
    for (;;) {
        skip_ws(ps);
        const int c = peek(ps);
        if (c == ';' || c == '(' || c == ')' || c < 0) return true;
        // Upper-case letters name the property; older files mix in
        // lower-case ones, which do not count.
        char id[8];
        int n = 0;
        bool letters = false;
        const int line = ps.line;
        while (!at_end(ps) && ((*ps.p >= 'A' && *ps.p <= 'Z') || (*ps.p >= 'a' && *ps.p <= 'z'))) {
            letters = true;
            const int ch = next(ps);
            if (ch >= 'A' && ch <= 'Z' && n < 7) id[n++] = static_cast<char>(ch);
        }
        id[n] = 0;
        if (!letters) return syntax(ps, "プロパティの名前がありません");
        if (n == 0) return syntax(ps, "プロパティの名前に大文字がありません");
        skip_ws(ps);
        if (peek(ps) != '[') return syntax(ps, "プロパティの値「[」がありません");
        const bool k = keep && n <= 2 && wanted(id);
        if (keep && kigou(id)) kigouSeen = true;
        while (skip_ws(ps), peek(ps) == '[') {
            next(ps);
            int off, len;
            if (!value(ps, k, off, len)) return false;
            if (!k) continue;
            if (propKazu >= PROP_MAX) return fail("プロパティの値が %d を超えています。", PROP_MAX);
            Prop& pr = props[propKazu++];
            std::memcpy(pr.id, id, 3);
            pr.node = nodeKazu - 1;
            pr.line = line;
            pr.val = off;
            pr.len = len;
        }
    }
}

// Passes over a game tree after its "(", variations and all.
bool skip_tree(Parser& ps) {
    int depth = 1;
    const int start = ps.line;
    while (depth > 0) {
        const int c = next(ps);
        if (c < 0) {
            ps.line = start;
            return syntax(ps, "「)」が足りません");
        }
        if (c == '(') depth++;
        if (c == ')') depth--;
        if (c == '[') {
            int off, len;
            if (!value(ps, false, off, len)) return false;
        }
    }
    return true;
}

// The first game tree: its main line is the first variation at every fork.
// No recursion: a file of deeply nested variations must not use up the stack.
bool parse(int dbcs) {
    Parser ps{reinterpret_cast<const unsigned char*>(fileText),
              reinterpret_cast<const unsigned char*>(fileText) + std::strlen(fileText), 1, dbcs, 0};
    propKazu = 0;
    nodeKazu = 0;
    henkaSeen = kigouSeen = false;
    if (ps.end - ps.p >= 3 && std::memcmp(ps.p, "\xEF\xBB\xBF", 3) == 0) ps.p += 3;
    skip_ws(ps);
    if (peek(ps) != '(') return fail("SGF ファイルではありません（「(;」で始まっていません）。");
    next(ps);
    skip_ws(ps);
    if (peek(ps) != ';') return fail("SGF ファイルではありません（「(;」で始まっていません）。");
    int depth = 1;
    for (;;) {
        skip_ws(ps);
        if (peek(ps) != ';') return syntax(ps, "節の「;」がありません");
        while (skip_ws(ps), peek(ps) == ';') {
            next(ps);
            nodeKazu++;
            if (!node(ps, true)) return false;
        }
        if (peek(ps) == '(') {
            next(ps);
            depth++;
            continue;
        }
        break;
    }
    // Back up through the levels: after each, the other variations.
    while (depth > 0) {
        skip_ws(ps);
        const int c = next(ps);
        if (c == ')') {
            depth--;
        } else if (c == '(') {
            henkaSeen = true;
            if (!skip_tree(ps)) return false;
        } else {
            return syntax(ps, c < 0 ? "「)」が足りません" : "「)」がありません");
        }
    }
    return true;
}

// ---- charsets --------------------------------------------------------------

bool valid_utf8(const unsigned char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        const unsigned c = s[i];
        int more;
        unsigned min;
        if (c < 0x80) {
            i++;
            continue;
        } else if (c >= 0xc2 && c <= 0xdf) {
            more = 1, min = 0x80;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2, min = 0x800;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3, min = 0x10000;
        } else {
            return false;
        }
        unsigned v = c & (0x3f >> more);
        for (int k = 1; k <= more; k++) {
            if (i + k >= n || (s[i + k] & 0xc0) != 0x80) return false;
            v = (v << 6) | (s[i + k] & 0x3f);
        }
        if (v < min || v > 0x10ffff || (v >= 0xd800 && v <= 0xdfff)) return false;
        i += more + 1;
    }
    return true;
}

// The charset an SGF CA value names, as iconv calls it; Shift-JIS in all its
// names is read as CP932, of which it is a part, EUC-KR as CP949 and the
// Chinese GB charsets as GB18030, for the same reason.
const char* charset_of(const char* ca, int& dbcs) {
    char k[64];
    int n = 0;
    for (const char* p = ca; *p && n < 63; p++) {
        char c = *p;
        if (c == '-' || c == '_' || c == ' ') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        k[n++] = c;
    }
    k[n] = 0;
    dbcs = 0;
    static const char* const sjisNames[] = {"shiftjis", "sjis",  "cp932", "windows31j",
                                            "mskanji",  "xsjis", "ms932"};
    for (const char* s : sjisNames)
        if (std::strcmp(k, s) == 0) return dbcs = 1, "CP932";
    static const char* const gbNames[] = {"gb2312", "gbk", "gb18030", "cp936", "euccn"};
    for (const char* s : gbNames)
        if (std::strcmp(k, s) == 0) return dbcs = 2, "GB18030";
    if (std::strcmp(k, "big5") == 0 || std::strcmp(k, "cp950") == 0) return dbcs = 2, "BIG5";
    if (std::strcmp(k, "big5hkscs") == 0) return dbcs = 2, "BIG5-HKSCS";
    if (std::strcmp(k, "euckr") == 0 || std::strcmp(k, "cp949") == 0 || std::strcmp(k, "uhc") == 0)
        return "CP949";
    if (std::strcmp(k, "utf8") == 0) return "UTF-8";
    if (std::strcmp(k, "eucjp") == 0) return "EUC-JP";
    if (std::strcmp(k, "iso88591") == 0 || std::strcmp(k, "latin1") == 0) return "ISO-8859-1";
    return ca;
}

// A name value as the program keeps names: Shift-JIS, one line, at most 20
// bytes, never half a character; and whole in UTF-8 beside it.
void name_of(const Prop* pr, const char* charset, char* name, char* full) {
    name[0] = 0;
    full[0] = 0;
    if (!pr) return;
    static char line[1024], utf8[4096];
    int n = 0;
    for (int i = 0; i < pr->len && n < static_cast<int>(sizeof line) - 1; i++) {
        char c = arena[pr->val + i];
        if (c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f') c = ' ';
        if (c == 0) continue;
        line[n++] = c;
    }
    line[n] = 0;
    if (text_to_utf8(charset, line, utf8, sizeof utf8) < 0) return;
    utf8_to_sjis(utf8, name, 20);
    utf8_copy(utf8, full, NAME_UTF8_MAX);
}

// A text value in UTF-8, line breaks kept (a name or a one-line value has
// its line breaks as blanks).
void text_of(const Prop& pr, const char* charset, bool oneLine, char* out, size_t cap) {
    static char raw[SGF_BYTES_MAX + 1];
    int n = 0;
    for (int i = 0; i < pr.len; i++) {
        char c = arena[pr.val + i];
        if (c == 0) continue;
        if (c == '\r') {
            // CR LF or a lone CR is one line break.
            if (i + 1 < pr.len && arena[pr.val + i + 1] == '\n') continue;
            c = '\n';
        }
        if (oneLine && (c == '\n' || c == '\t' || c == '\v' || c == '\f')) c = ' ';
        raw[n++] = c;
    }
    raw[n] = 0;
    if (text_to_utf8(charset, raw, out, cap) < 0) out[0] = 0;
}

// ---- the game --------------------------------------------------------------

PlainBan ban;

const Prop* root_prop(const char* id) {
    for (int i = 0; i < propKazu && props[i].node == 0; i++)
        if (std::strcmp(props[i].id, id) == 0) return &props[i];
    return nullptr;
}

const char* val(const Prop& pr) {
    return arena + pr.val;
}

bool letter_point(char cx, char cy, int& x, int& y) {
    x = cx - 'a' + 1;
    y = cy - 'a' + 1;
    return cx >= 'a' && cy >= 'a' && x <= recordBuf.banSize && y <= recordBuf.banSize;
}

bool setup(const Prop& pr, int moves) {
    const char* v = val(pr);
    if (moves > 0)
        return fail(
            "%d行目 %s: %d手目の後の石の配置は読み込めません（配置は最初の着手の前だけです）。",
            pr.line, pr.id, moves);
    int x1, y1, x2, y2;
    const bool list = pr.len == 5 && v[2] == ':';
    if (!(pr.len == 2 || list) || !letter_point(v[0], v[1], x1, y1) ||
        (list && !letter_point(v[3], v[4], x2, y2)))
        return fail("%d行目 %s[%s]: 盤の上の点ではありません。", pr.line, pr.id, v);
    if (!list) x2 = x1, y2 = y1;
    const i8 c = pr.id[1] == 'B' ? 1 : pr.id[1] == 'W' ? 2 : 0;
    for (int x = x1 < x2 ? x1 : x2; x <= (x1 < x2 ? x2 : x1); x++)
        for (int y = y1 < y2 ? y1 : y2; y <= (y1 < y2 ? y2 : y1); y++) recordBuf.iro[x][y] = c;
    return true;
}

// The reader's board from the start position, before the first move.  A
// start position may hold a string without a liberty, as position editing
// makes one; no move can touch it, so it changes no capture.
void start_ban() {
    std::memcpy(ban, recordBuf.iro, sizeof ban);
}

// Plays move m on the reader's board: captures in the order the program
// lists them (the four sides in turn, each string's stones by rows), then the
// program's rules: the point empty, no suicide, no ko taken back at once.
bool te(const Prop& pr, int m) {
    RecordBuf& b = recordBuf;
    KifuRec& r = b.kifu[m];
    const char* v = val(pr);
    const int c = pr.id[0] == 'B' ? 1 : 2;
    r.iro = c;
    r.x = r.y = 0;
    r.toriKazu = 0;
    r.toriX[1] = r.toriY[1] = 0;
    if (pr.len == 0 || (pr.len == 2 && v[0] == 't' && v[1] == 't')) return true; // a pass
    int x, y;
    if (pr.len != 2 || !letter_point(v[0], v[1], x, y))
        return fail("%d手目 %s[%s] (%d行目): 盤の上の点ではありません。", m, pr.id, v, pr.line);
    if (ban[x][y] != 0)
        return fail("%d手目 %s[%s] (%d行目): そこには石があります。", m, pr.id, v, pr.line);
    const int k = plain_te(ban, x, y, c, r.toriX, r.toriY);
    r.toriKazu = k;
    r.toriX[k + 1] = r.toriY[k + 1] = 0;
    r.x = x, r.y = y;
    const KifuRec* prev = m > 1 ? &b.kifu[m - 1] : nullptr;
    bool takesPrev = false;
    for (int i = 1; prev && i <= k; i++)
        takesPrev |= r.toriX[i] == prev->x && r.toriY[i] == prev->y;
    const char* ihan = te_ihan(prev, c, x, y, k, takesPrev, plain_aki(ban, x, y));
    if (ihan) return fail("%d手目 %s[%s] (%d行目): %s", m, pr.id, v, pr.line, ihan);
    return true;
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A komi in tenths: 0 when it is a number, 1 when none, 2 when too large.
int komi_parse(const char* s, i32& k) {
    while (blank(*s)) s++;
    bool neg = false;
    if (*s == '-' || *s == '+') neg = *s++ == '-';
    long whole = 0;
    int digits = 0, tenths = 0, hundredths = 0;
    for (; *s >= '0' && *s <= '9'; s++, digits++)
        if (whole <= 100000) whole = whole * 10 + (*s - '0'); // more is too much anyway
    if (*s == '.' || *s == ',') {
        s++;
        if (*s >= '0' && *s <= '9') tenths = *s++ - '0', digits++;
        if (*s >= '0' && *s <= '9') hundredths = *s++ - '0';
        while (*s >= '0' && *s <= '9') s++;
    }
    while (blank(*s)) s++;
    if (*s || digits == 0) return 1;
    // Checked as kept, in tenths: KM[1000.04] is 10000, KM[1000.05] too much.
    const long t = whole * 10 + tenths + (hundredths >= 5 ? 1 : 0);
    if (!komi_ok(t)) return 2;
    k = static_cast<i32>(neg ? -t : t);
    return 0;
}

bool komi_of(const Prop& pr, i32& k) {
    if (pr.len == 0) return k = 0, true;
    const int r = komi_parse(val(pr), k);
    if (r == 1) return fail("%d行目 KM[%s]: コミが数ではありません。", pr.line, val(pr));
    if (r == 2) return fail("%d行目 KM[%s]: コミが大きすぎます。", pr.line, val(pr));
    return true;
}

bool size_of(const Prop* pr, i32& size) {
    size = 19; // the size of a Go record that names none
    if (!pr) return true;
    const char* s = val(*pr);
    int a = 0, b = -1, n = 0;
    // Writers put blanks around the number ("SZ[ 9 ]").
    while (blank(*s)) s++;
    while (*s >= '0' && *s <= '9' && a < 100) a = a * 10 + (*s++ - '0'), n++;
    while (blank(*s)) s++;
    if (*s == ':') {
        s++;
        b = 0;
        while (blank(*s)) s++;
        while (*s >= '0' && *s <= '9' && b < 100) b = b * 10 + (*s++ - '0');
        while (blank(*s)) s++;
    }
    if (*s || n == 0 || (b >= 0 && b != a) || (a != 9 && a != 13 && a != 19))
        return fail("%d行目 SZ[%s]: 盤の大きさは 9, 13, 19 のどれかです。", pr->line, val(*pr));
    size = a;
    return true;
}

// The charset of a file without CA that is not UTF-8, as guessed.
const char* guessCharset = "CP932";
int guessDbcs = 1;
int wantedDbcs; // the form the last game() wanted the text parsed in

// The game from the parsed properties.  When the text was parsed in the other
// form than its charset wants, *reread is set instead (unless reread is null).
bool game(int dbcsRead, bool* reread) {
    RecordBuf& b = recordBuf;
    // Charset: CA when the file names one, else UTF-8 when the bytes are
    // UTF-8, else the detector's guess, else the Shift-JIS of older
    // Japanese files.
    const size_t n = std::strlen(fileText);
    const bool utf8 = valid_utf8(reinterpret_cast<const unsigned char*>(fileText), n);
    const Prop* ca = root_prop("CA");
    int dbcs = utf8 ? 0 : guessDbcs;
    const char* charset = utf8 ? "UTF-8" : guessCharset;
    if (ca) {
        int d;
        const char* named = charset_of(val(*ca), d);
        if (charset_known(named)) charset = named, dbcs = d;
    }
    wantedDbcs = dbcs;
    if (reread && dbcs != dbcsRead) return *reread = true, false;

    const Prop* gm = root_prop("GM");
    if (gm && std::strcmp(val(*gm), "1") != 0)
        return fail("%d行目 GM[%s]: 囲碁の棋譜ではありません。", gm->line, val(*gm));
    if (!size_of(root_prop("SZ"), b.banSize)) return false;
    const Prop* km = root_prop("KM");
    if (km && !komi_of(*km, b.komi)) return false;
    name_of(root_prop("PB"), charset, b.kuro_name, b.kuro_utf8);
    name_of(root_prop("PW"), charset, b.siro_name, b.siro_utf8);
    // The game information, kept as the file has it.
    jouhou_clear(b.jouhou);
    for (int i = 0; i < JOUHOU_KAZU; i++)
        if (const Prop* pr = root_prop(jouhouId[i])) {
            char* info = b.jouhou.info[i];
            text_of(*pr, charset, std::strcmp(jouhouId[i], "GC") != 0, info, JOUHOU_BYTES);
            // A number read with blanks around it ("KM[ 6.5 ]") is written
            // back without them, as a number.
            if (std::strcmp(jouhouId[i], "KM") == 0 || std::strcmp(jouhouId[i], "HA") == 0) {
                size_t from = 0, to = std::strlen(info);
                while (from < to && blank(info[from])) from++;
                while (to > from && blank(info[to - 1])) to--;
                std::memmove(info, info + from, to - from);
                info[to - from] = 0;
            }
        }
    if (const Prop* re = root_prop("RE")) text_of(*re, charset, true, b.kekka, sizeof b.kekka);
    b.jouhou.henka_F = henkaSeen;
    b.jouhou.kigou_F = kigouSeen;

    for (int x = 1; x <= b.banSize; x++)
        for (int y = 1; y <= b.banSize; y++) b.iro[x][y] = 0;
    int m = 0, moveNode = -1;
    i32 last = 0;
    // The comments, each with its move: added once the moves are read.
    static int komentoProp[PROP_MAX], komentoTe[PROP_MAX];
    int komentoKazu = 0;
    b.teban = 0;
    for (int i = 0; i < propKazu; i++) {
        const Prop& pr = props[i];
        const bool move = std::strcmp(pr.id, "B") == 0 || std::strcmp(pr.id, "W") == 0;
        if (std::strcmp(pr.id, "C") == 0) {
            // A comment goes with the move of its node, or with the last
            // move before it (the start position before the first).
            int n = m;
            for (int j = i + 1; j < propKazu && props[j].node == pr.node; j++)
                if (std::strcmp(props[j].id, "B") == 0 || std::strcmp(props[j].id, "W") == 0) {
                    n = m + 1;
                    break;
                }
            if (sgf_moves_wanted >= 0 && n > sgf_moves_wanted) continue;
            komentoProp[komentoKazu] = i;
            komentoTe[komentoKazu++] = n;
            continue;
        }
        if (std::strcmp(pr.id, "PL") == 0) {
            // The side to move in the start position.
            const char* v = val(pr);
            while (blank(*v)) v++;
            if (m == 0 && (*v == 'B' || *v == 'b')) b.teban = 1;
            if (m == 0 && (*v == 'W' || *v == 'w')) b.teban = 2;
            continue;
        }
        if (move && sgf_moves_wanted >= 0 && m >= sgf_moves_wanted && pr.node != moveNode) {
            // The first move not taken is the side to move; the result is
            // that of the whole game.
            b.teban = pr.id[0] == 'B' ? 1 : 2;
            last = 0;
            b.kekka[0] = 0;
            break;
        }
        if (pr.id[0] == 'A' && pr.id[1] && std::strchr("BWE", pr.id[1])) {
            if (!setup(pr, m)) return false;
            continue;
        }
        if (!move) continue;
        // Two moves in one node, or one move with two values.
        if (pr.node == moveNode) return fail("%d行目: 一つの節に着手が二つあります。", pr.line);
        moveNode = pr.node;
        if (m == 0) start_ban();
        if (m >= TESUU_MAX) return fail("着手が %d 手を超えています。", TESUU_MAX);
        m++;
        if (!te(pr, m)) return false;
        last = b.kifu[m].iro;
    }
    if (last) b.teban = 3 - last;
    b.kifuLen = m;
    b.kifu[0].x = b.kifu[0].y = b.kifu[0].iro = 0;
    for (int k = 0; k < komentoKazu; k++) {
        static char text[SGF_BYTES_MAX + 1];
        const Prop& pr = props[komentoProp[k]];
        const int n = komentoTe[k] <= m ? komentoTe[k] : m;
        text_of(pr, charset, false, text, sizeof text);
        if (!komento_add(b.jouhou, n, text, b.kifu[n]))
            return fail("%d行目: コメントが %d KB を超えています。", pr.line, KOMENTO_BYTES / 1024);
    }
    return true;
}

// ---- the writer ------------------------------------------------------------

// Room for every move, the game information and the comments, escaped.
char outText[1 << 21];
size_t outLen;
int outCol;

void append(const char* s, size_t n) {
    if (outLen + n + 1 > sizeof outText) return;
    std::memcpy(outText + outLen, s, n);
    outLen += n;
    outText[outLen] = 0;
}

// Ends the line, unless it is empty: the text never holds an empty line,
// which would end a GTP answer.
void nl() {
    if (outCol == 0) return;
    append("\n", 1);
    outCol = 0;
}

// One property or value; lines of at most 72 characters, broken between them.
void put(const char* s) {
    const size_t n = std::strlen(s);
    if (outCol > 0 && outCol + static_cast<int>(n) > 72) nl();
    append(s, n);
    outCol += static_cast<int>(n);
}

// A text value, its "]" and backslashes escaped.  A line break inside it
// starts the output's next line.
void put_text(const char* id, const char* utf8) {
    static char buf[2 * KOMENTO_BYTES + 8];
    int n = std::snprintf(buf, sizeof buf, "%s[", id);
    for (const char* p = utf8; *p && n < static_cast<int>(sizeof buf) - 4; p++) {
        if (*p == ']' || *p == '\\') buf[n++] = '\\';
        buf[n++] = *p;
    }
    buf[n++] = ']';
    buf[n] = 0;
    put(buf);
    if (const char* last = std::strrchr(buf, '\n'))
        outCol = static_cast<int>(std::strlen(last + 1));
}

void put_point(const char* prefix, int x, int y) {
    char buf[16];
    if (x == 0 || y == 0)
        std::snprintf(buf, sizeof buf, "%s[]", prefix);
    else
        std::snprintf(buf, sizeof buf, "%s[%c%c]", prefix, 'a' + x - 1, 'a' + y - 1);
    put(buf);
}

void put_tenths(char* buf, size_t cap, const char* prefix, i32 v) {
    const i32 a = v < 0 ? -v : v;
    std::snprintf(buf, cap, "%s%s%d.%d", prefix, v < 0 ? "-" : "", a / 10, a % 10);
}

} // namespace

int sgf_moves_wanted = -1;

int read_sgf_text(const char* text, size_t len) {
    record_clear(LAYOUT_SGF);
    if (len > static_cast<size_t>(SGF_BYTES_MAX)) {
        fail("%ld KB を超えるファイルは棋譜ではありません。", SGF_BYTES_MAX / 1024);
        return 0;
    }
    // A NUL ends the text, as it ends any text value.
    std::memcpy(fileText, text, len);
    fileText[len] = 0;
    // Without CA and UTF-8, the detector's guess; a guess of none of the
    // charsets of Go records keeps the Shift-JIS of older Japanese files.
    guessCharset = "CP932";
    guessDbcs = 1;
    const bool utf8 =
        valid_utf8(reinterpret_cast<const unsigned char*>(fileText), std::strlen(fileText));
    if (!utf8) {
        int d;
        const char* g = charset_guess(fileText, std::strlen(fileText), d);
        if (g[0] && std::strcmp(g, "UTF-8") != 0) guessCharset = g, guessDbcs = d;
    }
    // The brackets are found in the plain form first; a Shift-JIS, GBK or
    // Big5 text may hide a "]" or a backslash in the second byte of a
    // character, so such a file is parsed again its way.
    bool reread = false;
    if (parse(0)) {
        if (game(0, &reread)) return 1;
        if (!reread) return 0;
        const int d = wantedDbcs;
        return parse(d) && game(d, nullptr) ? 1 : 0;
    }
    if (utf8 || guessDbcs == 0) return 0;
    char plainMsg[sizeof recordBuf.msg];
    std::memcpy(plainMsg, recordBuf.msg, sizeof plainMsg);
    if (!parse(guessDbcs)) return 0;
    if (game(guessDbcs, &reread)) return 1;
    // Not that charset after all: the plain form's error stands.
    if (reread) std::memcpy(recordBuf.msg, plainMsg, sizeof plainMsg);
    return 0;
}

int read_sgf(FILE* f) {
    static char buf[SGF_BYTES_MAX + 2];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    if (n > static_cast<size_t>(SGF_BYTES_MAX)) {
        read_sgf_text(buf, n); // refuses it by its size
        return 0;
    }
    return read_sgf_text(buf, n);
}

const char* sgf_text() {
    outLen = 0;
    outCol = 0;
    outText[0] = 0;
    char buf[64];
    put("(;GM[1]FF[4]CA[UTF-8]AP[碁天丸:2.96]");
    nl();
    std::snprintf(buf, sizeof buf, "SZ[%d]", banSize);
    put(buf);
    // KM as the record wrote it, while the komi is still that value.
    i32 keptKomi = 0;
    const char* km = jouhou("KM");
    if (km[0] && komi_parse(km, keptKomi) == 0 && keptKomi == komi) {
        put_text("KM", km);
    } else {
        put_tenths(buf, sizeof buf, "KM[", komi);
        std::strcat(buf, "]");
        put(buf);
    }
    int black = 0, white = 0;
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            black += Ban[x][y].iro_banmen == 1;
            white += Ban[x][y].iro_banmen == 2;
        }
    // Black stones alone at the start are a handicap, unless the record
    // said what its handicap was.
    if (jouhou("HA")[0]) {
        put_text("HA", jouhou("HA"));
    } else if (white == 0 && black >= 2 && black <= 9) {
        std::snprintf(buf, sizeof buf, "HA[%d]", black);
        put(buf);
    }
    static char utf8[NAME_UTF8_MAX];
    name_utf8(1, utf8, sizeof utf8);
    if (utf8[0]) put_text("PB", utf8);
    name_utf8(2, utf8, sizeof utf8);
    if (utf8[0]) put_text("PW", utf8);
    for (int i = 0; i < JOUHOU_KAZU; i++) {
        const char* id = jouhouId[i];
        if (std::strcmp(id, "KM") == 0 || std::strcmp(id, "HA") == 0) continue;
        if (kifuJouhou.info[i][0]) put_text(id, kifuJouhou.info[i]);
    }
    if (kekka_aru()) put_text("RE", kifuKekka);
    if (komento(0)[0]) put_text("C", komento(0));
    for (int c = 1; c <= 2; c++) {
        bool first = true;
        for (int y = 1; y <= banSize; y++)
            for (int x = 1; x <= banSize; x++) {
                if (Ban[x][y].iro_banmen != c) continue;
                if (first) nl();
                put_point(first ? (c == 1 ? "AB" : "AW") : "", x, y);
                first = false;
            }
    }
    nl();
    for (int n = 1; n <= tesuu && n <= TESUU_MAX; n++) {
        const KifuRec& r = kifu[n];
        // A move of colour 0 puts no stone down and has no SGF form.
        if (r.iro != 1 && r.iro != 2) continue;
        put_point(r.iro == 1 ? ";B" : ";W", r.x, r.y);
        if (komento(n)[0]) put_text("C", komento(n));
    }
    put(")");
    nl();
    return outText;
}
