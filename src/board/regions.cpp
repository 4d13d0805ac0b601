#include "board/regions.h"
#include <cstring>

namespace {

// The record that collects the captures of the move being played: the game
// record, or the look-ahead stack while a test move is on the board.
KifuRec* captureRecord() {
    return sakiyomi_F ? sakiyomiPtr : kifuPtr;
}

int edgeAki(int x, int y) {
    int a = 4;
    if (x == 1 || x == banSize) a--;
    if (y == 1 || y == banSize) a--;
    return a;
}

// The regions of the position a test move was played on.  They are a
// function of the colours alone, so when the take-back restores those
// colours the rebuild would write these very values again: they are put
// back instead, at the same places, and every other field stays as the test
// move's rebuild left it, as it would after a rebuild.
struct HeldRegions {
    bool held;    // kept for the take-back of the test move on the board
    bool current; // the region fields hold these values (no rebuild since)
    i32 max;
    i32 no[BAN_DIM][BAN_DIM];
    // The colour of each point's region, or -1 where the point's number was
    // not in use: the take-back compares the board with it.
    i8 iroAt[BAN_DIM][BAN_DIM];
    i8 valid[GRUP_MAX];
    i8 iro[GRUP_MAX]; // grupIro
    i32 aki[GRUP_MAX], kazu[GRUP_MAX], akiGkazu[GRUP_MAX], first[GRUP_MAX];
    // The lists of the regions in use, one after another: points, liberties
    // and adjacent empty regions.  A point is listed once, a liberty at most
    // once for each of its four sides, an empty region at most once for
    // each side of each of its points.
    i32 list[2 * BAN_AREA + 2 * 4 * BAN_AREA + 4 * BAN_AREA];
};
HeldRegions held;

// Most lists are short: they are copied in place, in blocks of four entries
// and a last block that ends at the list's end (it may cover entries of the
// one before it again), or in two pairs, without a library call.
typedef i32 Block4 __attribute__((vector_size(16)));
typedef i32 Block2 __attribute__((vector_size(8)));
template <class B> inline void copyBlock(i32* to, const i32* from) {
    B b;
    std::memcpy(&b, from, sizeof b);
    std::memcpy(to, &b, sizeof b);
}
inline void copyList(i32* to, const i32* from, int n) {
    if (n >= 4) {
        for (int i = 0; i < n - 4; i += 4) copyBlock<Block4>(to + i, from + i);
        copyBlock<Block4>(to + n - 4, from + n - 4);
    } else if (n >= 2) {
        copyBlock<Block2>(to, from);
        copyBlock<Block2>(to + n - 2, from + n - 2);
    } else if (n == 1) {
        to[0] = from[0];
    }
}

void holdRegions() {
    HeldRegions& h = held;
    h.max = grupMax;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const i32 g = Ban[x][y].grupNo;
            h.no[x][y] = g;
            h.iroAt[x][y] = grupValid[g] ? Grup[g].G_iro : static_cast<i8>(-1);
        }
    int n = 0;
    for (int g = 0; g <= grupMax; g++) {
        const GrupRec& r = Grup[g];
        h.valid[g] = grupValid[g];
        h.aki[g] = r.G_aki;
        h.kazu[g] = r.G_kazu;
        h.akiGkazu[g] = r.G_akiGkazu;
        // G_iro of a number in use, 0 for any other.
        h.iro[g] = grupIro[g];
        if (!grupValid[g]) continue;
        h.first[g] = n;
        copyList(&h.list[n], &r.G_isiX[1], r.G_kazu), n += r.G_kazu;
        copyList(&h.list[n], &r.G_isiY[1], r.G_kazu), n += r.G_kazu;
        copyList(&h.list[n], &r.G_akiX[1], r.G_aki), n += r.G_aki;
        copyList(&h.list[n], &r.G_akiY[1], r.G_aki), n += r.G_aki;
        copyList(&h.list[n], &r.G_akiGNo[1], r.G_akiGkazu), n += r.G_akiGkazu;
    }
    h.current = true;
}

// Puts the held regions back if the board has their colours, and clears
// seki_F; false when it has not (then only the points' numbers and seki_F
// were written, which the rebuild writes anew).
bool restoreRegions() {
    HeldRegions& h = held;
    h.held = false;
    // Held regions that cover the board (numbers in use at every point) with
    // the colours of every point are the same board.  The first point that
    // differs ends the walk (a walk to the end is a slower one here: it is
    // made into sixteen-point steps that gather the colours a byte at a time).
    for (int x = 1; x <= banSize; x++) {
        BanRec* const q = Ban[x];
        const i32* const no = h.no[x];
        const i8* const iro = h.iroAt[x];
#pragma GCC unroll 4
        for (int y = 1; y <= banSize; y++) {
            if (iro[y] != q[y].iro) return false;
            q[y].grupNo = no[y];
            q[y].seki_F = 0;
        }
    }
    grupMax = h.max;
    std::memcpy(grupIro, h.iro, static_cast<size_t>(grupMax) + 1);
    for (int g = 0; g <= grupMax; g++) {
        GrupRec& r = Grup[g];
        grupValid[g] = h.valid[g];
        r.G_aki = h.aki[g];
        r.G_kazu = h.kazu[g];
        r.G_akiGkazu = h.akiGkazu[g];
        if (!h.valid[g]) continue;
        r.G_iro = h.iro[g];
        int n = h.first[g];
        copyList(&r.G_isiX[1], &h.list[n], r.G_kazu), n += r.G_kazu;
        copyList(&r.G_isiY[1], &h.list[n], r.G_kazu), n += r.G_kazu;
        copyList(&r.G_akiX[1], &h.list[n], r.G_aki), n += r.G_aki;
        copyList(&r.G_akiY[1], &h.list[n], r.G_aki), n += r.G_aki;
        copyList(&r.G_akiGNo[1], &h.list[n], r.G_akiGkazu);
    }
    h.current = true;
    return true;
}

void numbering();
template <bool clearSeki> void regionLists();

// Every region rebuilt, and with clearSeki every seki_F cleared on the way.
void rebuild(bool clearSeki) {
    held.current = false;
    numbering();
    if (clearSeki)
        regionLists<true>();
    else
        regionLists<false>();
}

} // namespace

int tori_syori(int x, int y, int c) {
    int total = 0;
    for (int d = 0; d < 4; d++) {
        const BanRec& n = Ban[x + dirX[d]][y + dirY[d]];
        // G_aki still describes the position before this stone: a string with
        // one liberty had it here.  A string removed in an earlier direction
        // is empty by now.
        if (n.iro == 3 - c && Grup[n.grupNo].G_aki == 1) total += grup_toru(n.grupNo);
    }
    return total;
}

int grup_toru(int g) {
    GrupRec& r = Grup[g];
    const int k = r.G_iro;
    KifuRec* rec = captureRecord();
    for (int i = 1; i <= r.G_kazu; i++) {
        const int px = r.G_isiX[i], py = r.G_isiY[i];
        agehama[3 - k]++;
        BanRec& p = Ban[px][py];
        p.iro = 0;
        if (sakiyomi_F == 0) {
            p.ziHyouzi = 0;
            p.isiHyouzi = 0;
        }
        for (int d = 0; d < 8; d++) {
            BanRec& q = Ban[px + dirX[d]][py + dirY[d]];
            q.mawari_iroC8--;
            q.mawari_iroC[k]--;
            if (d < 4) {
                q.yosumi_iroC4--;
                q.yosumi_iroC[k]--;
                q.aki++;
            }
        }
        const int t = ++rec->toriKazu;
        rec->toriX[t] = px;
        rec->toriY[t] = py;
        rec->toriX[t + 1] = 0;
    }
    return r.G_kazu;
}

void rebuild_after_change(int x, int y, int c, int flag) {
    mawari_kousin(x, y, c, flag ? +1 : -1);
    Ban[x][y].zi = 0;
    aki_keisan(x, y);
    for (int d = 0; d < 4; d++) Ban[x + dirX[d]][y + dirY[d]].aki += flag ? -1 : +1;
    // A test move keeps the regions of the position it was played on for
    // its take-back.  The records still describe that position: the stone
    // and its captures are on the board, the rebuild has not run.  Every
    // further test move from the position finds the regions its take-back
    // put back, and keeps them without copying them again.
    const bool takeBack = sakiyomi_F == 1 && flag == 0 && held.held;
    held.held = sakiyomi_F == 1 && flag == 1;
    if (held.held && !held.current) holdRegions();
    // seki_F is cleared by the restore or by the numbering.
    if (!takeBack || !restoreRegions()) rebuild(true);
}

void rebuild_all() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            BanRec& b = Ban[x][y];
            int aki = edgeAki(x, y);
            int y4 = 0, y1 = 0, y2 = 0, m8 = 0, m1 = 0, m2 = 0;
            for (int d = 0; d < 8; d++) {
                const int c = Ban[x + dirX[d]][y + dirY[d]].iro;
                if (c != 1 && c != 2) continue;
                m8++;
                (c == 1 ? m1 : m2)++;
                if (d < 4) {
                    y4++;
                    (c == 1 ? y1 : y2)++;
                    aki--;
                }
            }
            b.aki = static_cast<i8>(aki);
            b.yosumi_iroC4 = static_cast<i8>(y4);
            b.yosumi_iroC[1] = static_cast<i8>(y1);
            b.yosumi_iroC[2] = static_cast<i8>(y2);
            b.mawari_iroC8 = static_cast<i8>(m8);
            b.mawari_iroC[1] = static_cast<i8>(m1);
            b.mawari_iroC[2] = static_cast<i8>(m2);
        }
    rebuild(true);
}

void mawari_kousin(int x, int y, int c, int delta) {
    for (int d = 0; d < 8; d++) {
        BanRec& q = Ban[x + dirX[d]][y + dirY[d]];
        q.mawari_iroC8 += delta;
        q.mawari_iroC[c] += delta;
        if (d < 4) {
            q.yosumi_iroC4 += delta;
            q.yosumi_iroC[c] += delta;
        }
    }
}

void aki_keisan(int x, int y) {
    Ban[x][y].aki = static_cast<i8>(edgeAki(x, y) - Ban[x][y].yosumi_iroC4);
}

void seki_F_reset() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) Ban[x][y].seki_F = 0;
}

void regions_reset() {
    held.held = false;
    held.current = false;
}

void grup_set() {
    rebuild(false);
}

namespace {

// The numbering's work tables, kept for the lists that follow it.  alias:
// each number handed out, the number it was merged into; newIro: the colour
// of the point that took it.  lastSeen: per number, the last cell whose
// liberty was counted for the string (board cells are never 0).
i32 alias[GRUP_MAX];
i8 newIro[GRUP_MAX];
i32 lastSeen[GRUP_MAX];

// Numbers the regions: every point takes a number, and `alias` maps it to
// the region's final number (the map is the identity on final numbers, and
// takes the ring's 0 to 0); grupValid and the colours of the regions in use
// are set on the way.
void numbering() {
    // When two regions meet, every point already numbered with the left
    // number takes the current point's number.  Instead of renumbering those
    // points at once, the merged number is noted in `alias` and resolved when
    // read, and once more for every number at the end: the numbers come out
    // exactly as with the immediate renumbering.
    // Each step of a search halves the chain behind it; every number keeps
    // the end of its chain.
    auto find = [](i32 g) {
        while (alias[g] != g) {
            alias[g] = alias[alias[g]];
            g = alias[g];
        }
        return g;
    };
    // The ring's colour 3 matches no point, so the first row and column need
    // no test of their own, and (1, 1) takes a new number like any point
    // unlike both of its neighbours.  The point on the left was numbered
    // just before and merged nothing away since: its number needs no search.
    grupMax = 1;
    for (int y = 1; y <= banSize; y++) {
        i32 leftNo = 0;
        for (int x = 1; x <= banSize; x++) {
            BanRec* const p = ban0 + ban_index(x, y);
            const int c = p->iro;
            const bool above = c == p[dirStep[1]].iro, left = c == p[dirStep[2]].iro;
            i32 g;
            if (above) {
                g = find(p[dirStep[1]].grupNo);
                if (left && leftNo != g) alias[leftNo] = g;
            } else if (left) {
                g = leftNo;
            } else {
                g = grupMax++;
                alias[g] = g;
                newIro[g] = static_cast<i8>(c);
            }
            p->grupNo = g;
            leftNo = g;
        }
    }
    // Every number resolved once.  A number in use is one the numbering did
    // not merge away; its region has the colour of the point that took it.
    alias[0] = 0;
    grupValid[0] = 0;
    for (i32 g = 1; g < grupMax; g++) {
        const i32 f = find(g);
        alias[g] = f;
        grupValid[g] = f == g;
        grupIro[g] = f == g ? newIro[g] : 0;
        if (f == g) Grup[g].G_iro = newIro[g];
    }
    grupValid[grupMax] = 0;
    grupIro[grupMax] = 0;
    // The ring holds region 0 (as ban_reset leaves it): beside an empty
    // point, a number other than 0 and its own is a string's.
    const int n1 = banSize + 1;
    for (int i = 0; i <= n1; i++) {
        Ban[i][0].grupNo = Ban[i][n1].grupNo = 0;
        Ban[0][i].grupNo = Ban[n1][i].grupNo = 0;
    }
}

// Notes the empty region e next to string r unless it is listed already.
inline void noteEmptyRegion(GrupRec& r, int e) {
    const int n = r.G_akiGkazu;
    // The scan meets most regions at several points in a row.
    if (n != 0 && r.G_akiGNo[n] == e) return;
    for (int i = 1; i < n; i++)
        if (r.G_akiGNo[i] == e) return;
    r.G_akiGNo[n + 1] = e;
    r.G_akiGkazu = n + 1;
}

// After the numbering: every point's final number, and the colours, point
// lists, liberties and adjacent empty regions of every region, in one scan;
// each list is appended in scan order, as separate scans for each would
// append it.  With clearSeki, seki_F of every point is cleared on the way.
template <bool clearSeki> void regionLists() {
    // Records past grupMax describe no region and are never read, so only the
    // numbers handed out by this numbering (and record 0) need clearing.
    for (int g = 0; g <= grupMax; g++) {
        GrupRec& r = Grup[g];
        r.G_aki = 0;
        r.G_kazu = 0;
        r.G_akiGkazu = 0;
        lastSeen[g] = 0;
    }
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            const int i = ban_index(x, y);
            BanRec* const p = ban0 + i;
            const int e = alias[p->grupNo];
            p->grupNo = e;
            if (clearSeki) p->seki_F = 0;
            GrupRec& r = Grup[e];
            const int k = ++r.G_kazu;
            r.G_isiX[k] = x;
            r.G_isiY[k] = y;
            if (p->iro != 0 || p->yosumi_iroC4 == 0) continue; // no string touches it
            // Each string beside the point counts it once; the strings' lists
            // do not depend on one another, so the order among them is free.
            // The ring's 0 and the point's own region are no string.  The
            // sides not yet scanned still hold the numbering's numbers.
            lastSeen[0] = lastSeen[e] = i;
#pragma GCC unroll 4
            for (int d = 0; d < 4; d++) {
                const int s = alias[p[dirStep[d]].grupNo];
                if (lastSeen[s] == i) continue;
                lastSeen[s] = i;
                GrupRec& t = Grup[s];
                const int a = ++t.G_aki;
                t.G_akiX[a] = x;
                t.G_akiY[a] = y;
                noteEmptyRegion(t, e);
            }
        }
}

} // namespace

void grupNo_set() {
    numbering();
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) Ban[x][y].grupNo = alias[Ban[x][y].grupNo];
}

void grup_aki_set() {
    regionLists<false>();
}

void akiG_set(int x, int y, int d) {
    const BanRec& n = Ban[x + dirX[d]][y + dirY[d]];
    if (n.iro != 1 && n.iro != 2) return;
    noteEmptyRegion(Grup[n.grupNo], Ban[x][y].grupNo);
}
