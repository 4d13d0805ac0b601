#include "analysis/eyes.h"
#include "board/legality.h"
#include <cstdint>
#include <cstring>

i32 meninaruTen_C[GRUP_MAX];

namespace {

// Cells are addressed by ban_index, their neighbours at the steps dirStep.
// Every cell off the board holds the border colour, so a neighbour test
// needs no bounds check.

constexpr int NANAME_SHUT = 0x100;

// The diagonals of a point as the false-eye test counts them, in one word:
// A (opponent stones of strings with 2 or more liberties) in bits 0-3, the
// empty diagonals with an empty neighbour, where the opponent may always
// play, in bits 4-7, and the empty ones without ("shut") from bit 8 on.
// tuyoi(n) tells whether cell n holds an opponent stone of a string with 2
// or more liberties.
template <typename Tuyoi> inline int nanameSum(int p, Tuyoi tuyoi) {
    // By colour and whether the cell has an empty neighbour: empty cells
    // count as open or shut, stones count only through A.
    static constexpr int akiten[8] = {NANAME_SHUT, 0x10, 0, 0, 0, 0, 0, 0};
    int sum = 0;
#pragma GCC unroll 4
    for (int d = 4; d < 8; d++) {
        const BanRec& n = ban0[p + dirStep[d]];
        sum += akiten[n.iro * 2 + (n.aki != 0)] + tuyoi(n);
    }
    return sum;
}

// utu_kanou at every empty diagonal of cell p, in order; the number that hold.
[[gnu::noinline]] int nanameUtu(int p, int o) {
    int B = 0;
    for (int d = 4; d < 8; d++) {
        const int q = p + dirStep[d];
        if (ban0[q].iro == 0) B += utu_kanou(q / BAN_DIM, q % BAN_DIM, o);
    }
    return B;
}

// Whether atari_ten holds at an empty diagonal of cell p, asked in order up
// to the first that does.
[[gnu::noinline]] bool nanameAtari(int p, int o) {
    for (int d = 4; d < 8; d++) {
        const int q = p + dirStep[d];
        if (ban0[q].iro == 0 && atari_ten(q / BAN_DIM, q % BAN_DIM, o)) return true;
    }
    return false;
}

// The false-eye test of point (x, y) = cell p from its diagonal word.
inline int kakemeKime(int x, int y, int p, int o, int sum) {
    const int A = sum & 0xF, open = sum >> 4;
    int B = open & 0xF;
    // The legality test is asked at every empty diagonal for the ko flag it
    // leaves; only a shut diagonal needs the full test.
    if (sum >= NANAME_SHUT)
        B = nanameUtu(p, o);
    else if (open != 0)
        kou_F = 0;
    const unsigned inner = static_cast<unsigned>(banSize - 2);
    const bool edge =
        static_cast<unsigned>(x - 2) >= inner || static_cast<unsigned>(y - 2) >= inner;
    if (edge && A + B >= 1) return 1;
    if (A >= 2) return 1;
    if (B >= 2) return 0;
    // C, the empty diagonals where an opponent stone would be illegal or in
    // atari, is only asked here.
    if (open != 0 && nanameAtari(p, o)) return 0;
    return A >= 1 && B >= 1 ? 1 : 0;
}

// Where the tests of a neighbour string come from: the records themselves,
// or a per-region copy made by the step that is running.
//   atari(n, c): cell n holds a stone of c whose string has 1 liberty;
//   tuyoi(n, o): cell n holds a stone of o whose string has 2 or more.
struct FromGrup {
    static int atari(const BanRec& n, int c) { return n.iro == c && Grup[n.grupNo].G_aki == 1; }
    static int tuyoi(const BanRec& n, int o) { return n.iro == o && Grup[n.grupNo].G_aki >= 2; }
};

template <typename P> int kakemeAt(int x, int y, int c) {
    const int o = 3 - c, p = ban_index(x, y);
    const int sum = nanameSum(p, [o](const BanRec& n) { return P::tuyoi(n, o); });
    return kakemeKime(x, y, p, o, sum);
}

// The points of an eye region as me_hantei gathers them, with the counts of
// its opponent strings.
struct Ryouiki {
    int k = 0, strings = 0, S = 0, twoStoneStrings = 0;
    int px[20], py[20];

    void add(const GrupRec& m, int c) {
        if (m.G_iro == 3 - c) {
            strings++;
            S += m.G_kazu;
            if (m.G_kazu == 2) twoStoneStrings++;
        }
        for (int i = 1; i <= m.G_kazu && k < 20; i++) {
            px[k] = m.G_isiX[i];
            py[k] = m.G_isiY[i];
            k++;
        }
    }
};

template <typename P> int hantei(const Ryouiki& z, int K, int c) {
    int corners = 0, edges = 0, atari = 0;
    const unsigned inner = static_cast<unsigned>(banSize - 2);
    for (int i = 0; i < z.k; i++) {
        const int x = z.px[i], y = z.py[i], p = ban_index(x, y);
#pragma GCC unroll 4
        for (int d = 0; d < 4; d++) atari |= P::atari(ban0[p + dirStep[d]], c);
        const bool ex = static_cast<unsigned>(x - 2) >= inner,
                   ey = static_cast<unsigned>(y - 2) >= inner;
        corners += ex & ey;
        edges += ex | ey;
    }
    if (atari) return 0;
    if (K <= 2) {
        for (int i = 0; i < z.k; i++)
            if (kakemeAt<P>(z.px[i], z.py[i], c)) return 0;
        return 1;
    }
    if (K == 3) {
        int f = 0;
        for (int i = 0; i < z.k; i++) f += kakemeAt<P>(z.px[i], z.py[i], c);
        if (f >= 2) return 0;
        if (f == 1 && z.strings == 1 && z.twoStoneStrings == 1) return 0;
        return 1;
    }
    if (corners > 0) return K < 8 || z.S <= 2 ? 1 : 0;
    if (edges > 0) return K < 10 || z.S <= 5 ? 1 : 0;
    return K < 15 || z.S <= 10 ? 1 : 0;
}

// Eye-region numbers per colour, worked on here and written to Grup once.
// A merged number links to the number that took it over (itself while it is
// current); the links are resolved when the numbers are written.
i32 irNo[3][GRUP_MAX];
i32 irLink[3][GRUP_MAX];

int irFind(i32* link, int n) {
    while (link[n] != n) {
        link[n] = link[link[n]];
        n = link[n];
    }
    return n;
}

// What the numbering leaves besides the numbers: per eye-region number of
// each colour its regions in number order (head, next), and the empty regions.
i32 memHead[3][GRUP_MAX];
i32 memNext[3][GRUP_MAX];
i32 akiRyou[GRUP_MAX];
int akiRyouN;
// The strings in atari and the regions in use, in number order (irome_set only).
i32 atariRyou[GRUP_MAX];
int atariRyouN;
i32 inUse[GRUP_MAX];

// Numbers the eye regions of colours C1..C2 in one pass over the regions:
// a string of colour c numbers the empty regions next to it for c and joins
// them into its own region for 3 - c.
template <int C1, int C2> void numberRegions() {
    int n[3] = {0, 0, 0};
    for (int c = C1; c <= C2; c++)
        for (int g = 1; g <= grupMax; g++) irNo[c][g] = 0;
    akiRyouN = 0;
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& s = Grup[g];
        const int iro = s.G_iro;
        if (iro == 0) akiRyou[akiRyouN++] = g;
        if (iro != 1 && iro != 2) continue;
        const int o = 3 - iro;
        const bool own = C1 <= iro && iro <= C2, opp = C1 <= o && o <= C2;
        i32* const ownNo = irNo[iro];
        i32* const oppNo = irNo[o];
        i32* const oppLink = irLink[o];
        int mine = 0;
        if (opp) {
            mine = ++n[o];
            oppLink[mine] = mine;
            oppNo[g] = mine;
        }
        for (int i = 1; i <= s.G_akiGkazu; i++) {
            const int e = s.G_akiGNo[i];
            if (own && ownNo[e] == 0) {
                const int no = ++n[iro];
                irLink[iro][no] = no;
                ownNo[e] = no;
            }
            if (opp) {
                const int was = oppNo[e];
                if (was != 0) {
                    const int old = irFind(oppLink, was);
                    if (old != mine) oppLink[old] = mine;
                }
                // Pointing e at the number that now holds it keeps the next
                // search short; the resolved numbers are the same.
                oppNo[e] = mine;
            }
        }
    }
    // A number only ever links to a later one, so from the last number down
    // every link can be made to point at the number that holds it at the end.
    for (int c = C1; c <= C2; c++) {
        i32* const link = irLink[c];
        link[0] = 0;
        for (int m = n[c]; m >= 1; m--) link[m] = link[link[m]];
        for (int r = 0; r <= grupMax; r++) memHead[c][r] = 0;
    }
    // From the top, so that the member lists come out in number order.
    for (int g = grupMax; g >= 1; g--) {
        GrupRec& s = Grup[g];
        const bool valid = grupValid[g];
#pragma GCC unroll 2
        for (int c = C1; c <= C2; c++) {
            const int v = irLink[c][irNo[c][g]];
            irNo[c][g] = v;
            s.G_iromeNo[c] = v;
            if (valid) {
                memNext[c][g] = memHead[c][v];
                memHead[c][v] = g;
            }
        }
    }
}

// String g of colour I in the numbering of both colours at once.  An empty
// region is numbered for both colours by the first string next to it, so
// one that has no number of colour I has none of the other either: the
// string numbers it for I, and it joins the string's region for 3 - I.
template <int I> inline void numberString(int g, const GrupRec& s, int& nI, int& nO) {
    constexpr int O = 3 - I;
    i32* const noI = irNo[I];
    i32* const noO = irNo[O];
    i32* const linkO = irLink[O];
    const int mine = ++nO;
    linkO[mine] = mine;
    noO[g] = mine;
    const int k = s.G_akiGkazu;
    for (int i = 1; i <= k; i++) {
        const int e = s.G_akiGNo[i];
        if (noI[e] == 0) {
            const int no = ++nI;
            irLink[I][no] = no;
            noI[e] = no;
        } else {
            // The region's number goes over to this string's (a link to
            // itself when an earlier region of the string took it already).
            linkO[irFind(linkO, noO[e])] = mine;
        }
        // Pointing e at the number that now holds it keeps the next search short.
        noO[e] = mine;
    }
}

inline void clearIrome(int r) {
    IromeRec& e = Irome[r];
    e.irome_F[1] = e.irome_F[2] = 0;
    e.irome_kazu[1] = e.irome_kazu[2] = 0;
}

// Both colours numbered in one pass over the regions, as numberRegions<1, 2>
// would number them, with the sums written straight to Irome (cleared up to
// grupMax first) and the strings in atari noted for the verdicts.
void numberBoth() {
    const int top = grupMax;
    std::memset(irNo[1], 0, sizeof(i32) * static_cast<size_t>(top + 1));
    std::memset(irNo[2], 0, sizeof(i32) * static_cast<size_t>(top + 1));
    int n1 = 0, n2 = 0;
    int aki = 0, atari = 0, used = 0;
    clearIrome(0);
    for (int g = 1; g <= top; g++) {
        // No number is higher than the regions: Irome is cleared up to grupMax here.
        clearIrome(g);
        if (!grupValid[g]) {
            Grup[g].G_iromeNo[1] = Grup[g].G_iromeNo[2] = 0;
            continue;
        }
        inUse[used++] = g;
        const GrupRec& s = Grup[g];
        const int iro = s.G_iro;
        if (iro == 0) {
            akiRyou[aki++] = g;
            continue;
        }
        atariRyou[atari] = g;
        atari += s.G_aki == 1;
        if (iro == 1)
            numberString<1>(g, s, n1, n2);
        else if (iro == 2)
            numberString<2>(g, s, n2, n1);
    }
    akiRyouN = aki;
    atariRyouN = atari;
    const int n[3] = {0, n1, n2};
    for (int c = 1; c <= 2; c++) {
        i32* const link = irLink[c];
        link[0] = 0;
        for (int m = n[c]; m >= 1; m--) link[m] = link[link[m]];
        std::memset(memHead[c], 0, sizeof(i32) * static_cast<size_t>(top + 1));
    }
    // From the top, so that the member lists come out in number order.  A
    // string's own colour lands in list 0, which is never walked.
    for (int i = used - 1; i >= 0; i--) {
        const int g = inUse[i];
        const int v1 = irLink[1][irNo[1][g]], v2 = irLink[2][irNo[2][g]];
        GrupRec& s = Grup[g];
        s.G_iromeNo[1] = v1;
        s.G_iromeNo[2] = v2;
        const int k = s.G_kazu;
        Irome[v1].irome_kazu[1] += k;
        Irome[v2].irome_kazu[2] += k;
        memNext[1][g] = memHead[1][v1];
        memHead[1][v1] = g;
        memNext[2][g] = memHead[2][v2];
        memHead[2][v2] = g;
    }
}

// The member lists and empty regions of colour c from the numbers in Grup.
void listMembers(int c) {
    for (int r = 0; r <= grupMax; r++) memHead[c][r] = 0;
    akiRyouN = 0;
    for (int g = grupMax; g >= 1; g--) {
        if (!grupValid[g]) continue;
        const int r = irNo[c][g] = Grup[g].G_iromeNo[c];
        memNext[c][g] = memHead[c][r];
        memHead[c][r] = g;
        if (Grup[g].G_iro == 0) akiRyou[akiRyouN++] = g;
    }
}

int hanteiListed(int r, int K, int c) {
    if (K > 20) return 0;
    Ryouiki z;
    for (int g = memHead[c][r]; g != 0 && z.k < K; g = memNext[c][g]) z.add(Grup[g], c);
    return hantei<FromGrup>(z, K, c);
}

// Per eye-region number: bit 0 once judged, bit 1 when a string of the
// colour in atari touches it (irome_set only).
i8 judged[GRUP_MAX];
constexpr int ATARI_TOUCH = 2;

// me_hantei of region r of colour c as irome_set asks it, with whether a
// string of c in atari touches it known.  The verdict of a region of 4 to 20
// points needs its points only when they can change it.
int hanteiKnown(int r, int K, int c, bool atari) {
    if (K > 20 || atari) return 0;
    if (K >= 4) {
        if (K < 8) return 1;
        int S = 0;
        for (int g = memHead[c][r]; g != 0; g = memNext[c][g])
            S += Grup[g].G_iro != 0 ? Grup[g].G_kazu : 0;
        if (S <= 2) return 1;
        const unsigned inner = static_cast<unsigned>(banSize - 2);
        bool edge = false;
        for (int g = memHead[c][r]; g != 0; g = memNext[c][g]) {
            const GrupRec& m = Grup[g];
            for (int i = 1; i <= m.G_kazu; i++) {
                const bool ex = static_cast<unsigned>(m.G_isiX[i] - 2) >= inner,
                           ey = static_cast<unsigned>(m.G_isiY[i] - 2) >= inner;
                if (ex & ey) return 0;
                edge |= ex | ey;
            }
        }
        if (edge) return K < 10 || S <= 5 ? 1 : 0;
        return K < 15 || S <= 10 ? 1 : 0;
    }
    // The false-eye test at every point, in the order me_hantei gathers
    // them; a region of 1 or 2 points stops at the first that holds.
    const int o = 3 - c;
    int f = 0, strings = 0, twoStoneStrings = 0;
    for (int g = memHead[c][r]; g != 0; g = memNext[c][g]) {
        const GrupRec& m = Grup[g];
        if (m.G_iro != 0) {
            strings++;
            twoStoneStrings += m.G_kazu == 2;
        }
        for (int i = 1; i <= m.G_kazu; i++) {
            const int x = m.G_isiX[i], y = m.G_isiY[i], p = ban_index(x, y);
            const int sum = nanameSum(p, [o](const BanRec& n) { return FromGrup::tuyoi(n, o); });
            const int k = kakemeKime(x, y, p, o, sum);
            if (k != 0 && K <= 2) return 0;
            f += k;
        }
    }
    if (K <= 2) return 1;
    if (f >= 2) return 0;
    if (f == 1 && strings == 1 && twoStoneStrings == 1) return 0;
    return 1;
}

// Where a scan of the board (rows from the top, each from the left) first
// meets an empty point of eye region r: a region lists its points in that
// order, so at the first point of one of its empty regions.
int firstMet(int r, int c) {
    int key = BAN_AREA;
    for (int g = memHead[c][r]; g != 0; g = memNext[c][g]) {
        const GrupRec& m = Grup[g];
        if (m.G_iro != 0) continue;
        const int k = m.G_isiY[1] * BAN_DIM + m.G_isiX[1];
        if (k < key) key = k;
    }
    return key;
}

i32 laterKey[GRUP_MAX], laterR[GRUP_MAX];

// irome_F of colour c for every eye region with an empty point.  Only a
// region of 1 to 3 points asks the legality tests, whose ko flag makes their
// order matter: those are judged in the order a scan of the board meets
// them; every other verdict is a plain read, taken at once.  Known: the
// strings in atari were noted by numberBoth, and the verdicts use them.
template <bool Known> void judgeRegions(int c) {
    for (int r = 0; r <= grupMax; r++) judged[r] = 0;
    if (Known) {
        // A string in atari touches the eye regions of its liberty and of
        // the opponent strings beside it, and no others.
        const i32* const no = irNo[c];
        const i32* const link = irLink[c];
        for (int i = 0; i < atariRyouN; i++) {
            const GrupRec& s = Grup[atariRyou[i]];
            if (s.G_iro != c) continue;
            const int l = ban0[ban_index(s.G_akiX[1], s.G_akiY[1])].grupNo;
            judged[link[no[l]]] |= ATARI_TOUCH;
            for (int j = 1; j <= s.G_aiteGkazu; j++)
                judged[link[no[s.G_aiteGNo[j]]]] |= ATARI_TOUCH;
        }
    }
    auto verdict = [c](int r, int K) {
        return Known ? hanteiKnown(r, K, c, judged[r] & ATARI_TOUCH) : hanteiListed(r, K, c);
    };
    int later = 0;
    for (int i = 0; i < akiRyouN; i++) {
        const int r = Grup[akiRyou[i]].G_iromeNo[c];
        if (judged[r] & 1) continue;
        judged[r] |= 1;
        // Number 0 gathers whatever has no eye region (an empty board).
        if (r == 0) continue;
        const int K = Irome[r].irome_kazu[c];
        if (K < 1 || K > 3) {
            Irome[r].irome_F[c] = verdict(r, K);
            continue;
        }
        const int key = firstMet(r, c);
        int j = later++;
        for (; j > 0 && laterKey[j - 1] > key; j--) {
            laterKey[j] = laterKey[j - 1];
            laterR[j] = laterR[j - 1];
        }
        laterKey[j] = key;
        laterR[j] = r;
    }
    for (int j = 0; j < later; j++) {
        const int r = laterR[j];
        Irome[r].irome_F[c] = verdict(r, Irome[r].irome_kazu[c]);
    }
}

} // namespace

void irome_set() {
    // Both colours numbered in one pass; the verdicts of colour 1 first.  A
    // region without an empty point is never judged; the cleared Irome keeps
    // it from showing a verdict of an earlier position.
    numberBoth();
    judgeRegions<true>(1);
    judgeRegions<true>(2);
}

void iromeNo_set(int c) {
    if (c == 1)
        numberRegions<1, 1>();
    else if (c == 2)
        numberRegions<2, 2>();
}

void irome_kazu_set(int c) {
    for (int r = 0; r <= grupMax; r++) Irome[r].irome_kazu[c] = 0;
    for (int g = 1; g <= grupMax; g++)
        if (grupValid[g]) Irome[Grup[g].G_iromeNo[c]].irome_kazu[c] += Grup[g].G_kazu;
}

void irome_F_set(int c) {
    listMembers(c);
    for (int r = 0; r <= grupMax; r++) Irome[r].irome_F[c] = 0;
    judgeRegions<false>(c);
}

int me_hantei(int r, int K, int c) {
    if (K > 20) return 0;
    Ryouiki z;
    for (int g = 1; g <= grupMax && z.k < K; g++)
        if (grupValid[g] && Grup[g].G_iromeNo[c] == r) z.add(Grup[g], c);
    return hantei<FromGrup>(z, K, c);
}

int kakeme_ten(int x, int y, int c) {
    return kakemeAt<FromGrup>(x, y, c);
}

int menaru_ten(int x, int y, int g, int c) {
    // The callers walk up to three steps out; anything off the board is no eye space.
    if (!ban_naka(x, y, 1)) return 0;
    const BanRec& p = Ban[x][y];
    if (p.iro != 0 || p.aki != 2 || p.mawari_iroC[3 - c] != 0) return 0;
    const GrupRec& s = Grup[g];
    for (int i = 1; i <= meninaruTen_C[g]; i++) {
        const int mx = s.G_meninaruX[i], my = s.G_meninaruY[i];
        if (Ban[mx][my].aki <= 1) continue;
        const int dx = mx - x, dy = my - y;
        if ((dx == 0 && dy == 0) || (dx * dx + dy * dy == 1)) return 0;
    }
    return 1;
}

namespace {

// irome_F[c] of the eye region holding region g.
inline int meF(int c, int g) {
    return Irome[Grup[g].G_iromeNo[c]].irome_F[c];
}
// Where a string touches a point of an eye of its colour, found from the
// eyes' side: per string a chain (head, next; -1 ends it) of its stone's
// cell * 4 + the direction from the stone, and the eye's number.
constexpr int FURE_MAX = 4 * BAN_AREA;
int16_t fureHead[GRUP_MAX];
int16_t fureNext[FURE_MAX];
int16_t fureTen[FURE_MAX];
int16_t fureNo[FURE_MAX];
// For a string that touches two or more eyes, per stone cell the directions
// (bits) in which an eye point lies and that eye's number per direction; per
// eye, the string that has listed it.
i8 fureHou[BAN_AREA];
int16_t fureMe[4 * BAN_AREA];
i32 meMita[GRUP_MAX];
// The strings next to an eye.
i32 eyeG[GRUP_MAX];

struct FromMe {
    static int tuyoi(const BanRec& n, int o) { return n.iro == o && Grup[n.grupNo].G_aki >= 2; }
};

// menaru_ten at cell p for string s with n points listed so far; a cell off
// the board holds the border colour and fails the first test.
inline bool menaruAt(int p, const GrupRec& s, int n, int c) {
    const BanRec& b = ban0[p];
    // Empty, exactly 2 empty neighbours and no opponent stone around, in one test.
    if ((b.iro | (b.aki ^ 2) | b.mawari_iroC[3 - c]) != 0) return false;
    for (int i = 1; i <= n; i++) {
        const int m = ban_index(s.G_meninaruX[i], s.G_meninaruY[i]);
        if (ban0[m].aki <= 1) continue;
        const int dd = m - p;
        if (dd == 0 || dd == 1 || dd == -1 || dd == BAN_DIM || dd == -BAN_DIM) return false;
    }
    return true;
}

// Step 4 of me_set for one liberty L (cell l) of string s.
bool meninaruQualifies(int l, const GrupRec& s, int n, int c) {
    const BanRec& L = ban0[l];
    if (L.aki == 1) {
        bool space = false;
        for (int d = 0; d < 4 && !space; d++)
            space = ban0[l + dirStep[d]].iro == 0 && menaruAt(l + dirStep[d], s, n, c);
        if (!space) return false;
        for (int d = 0; d < 4; d++) {
            const BanRec& m = ban0[l + dirStep[d]];
            if (m.iro != c) continue;
            const int a = Grup[m.grupNo].G_aki;
            if (a == 1) return false;
            if (a == 2) {
                const BanRec& f = ban0[l + 2 * dirStep[d]];
                if (!(f.iro == c && Grup[f.grupNo].G_aki >= 3)) return false;
            }
        }
        return true;
    }
    if (L.aki == 2) {
        for (int d = 0; d < 4; d++) {
            // Short-circuit: a point past the border is never looked at.
            if (menaruAt(l + dirStep[d], s, n, c) && menaruAt(l + 2 * dirStep[d], s, n, c) &&
                menaruAt(l + 3 * dirStep[d], s, n, c))
                return true;
        }
    }
    return false;
}

// The false-eye test of a liberty changes nothing but the ko flag, which the
// last legality test asked leaves behind.  me_set asks it only where the
// liberty qualifies otherwise, and notes where in the order of the tests it
// last asked a legality test: string g * KOU_JUN + liberty i, or the end of
// string g's liberties for its capture tests.  The liberties passed over
// after that are walked from the end, and the last of them whose false-eye
// test would ask one sets the flag as the whole sequence of tests would
// leave it.
constexpr int KOU_JUN = 1024;
constexpr int KOU_SUE = KOU_JUN - 1;
int kouAt;
// When the last of those was a capture test: the opponent string it asked
// about; else the flag the false-eye test left.
int kouCap, kouKakeme;

bool nextToListed(int l, const GrupRec& s, int n) {
    for (int i = 1; i <= n; i++) {
        const int dd = ban_index(s.G_meninaruX[i], s.G_meninaruY[i]) - l;
        if (dd == 0 || dd == 1 || dd == -1 || dd == BAN_DIM || dd == -BAN_DIM) return true;
    }
    return false;
}

// The capture test of me_set: can opponent string o (of colour 3 - c, with
// fewer than 3 liberties) next to a string of c be counted as a potential
// eye?  The answer depends on o alone and is asked once per run.  The ko
// flag its legality tests leave is only needed when they were the last ones
// asked in order: it is found then (capKouOf).

// The legality tests of the capture test of o: at every liberty of its
// opponent strings with fewer than 3 liberties, up to the first that holds.
// Whether one held; asked tells whether any was asked.
bool capUtu(const GrupRec& t, int c, bool& asked) {
    for (int i = 1; i <= t.G_aiteGkazu; i++) {
        const GrupRec& hr = Grup[t.G_aiteGNo[i]];
        if (hr.G_aki >= 3) continue;
        for (int j = 1; j <= hr.G_aki; j++) {
            asked = true;
            if (utu_kanou(hr.G_akiX[j], hr.G_akiY[j], 3 - c)) return true;
        }
    }
    return false;
}

// Bit 1 the answer, bit 2 whether a legality test would be asked.  weak:
// whether o has an opponent string with fewer than 3 liberties, whose
// liberties the legality tests ask about.
int capturable(int o, int c, bool weak) {
    const int r = Grup[o].G_iromeNo[c];
    if (!(meF(c, o) == 0 || Irome[r].irome_kazu[c] >= 5)) return 0;
    const GrupRec& t = Grup[o];
    // The plain reads first: when they refuse, the legality tests are not
    // needed for the answer.
    bool plainOk = true;
    for (int j = 1; j <= t.G_aki && plainOk; j++) {
        const int l = ban_index(t.G_akiX[j], t.G_akiY[j]);
        plainOk = ban0[l].aki < 2;
        for (int d = 0; d < 4 && plainOk; d++) {
            const BanRec& n = ban0[l + dirStep[d]];
            plainOk = !(n.iro == 3 - c && n.grupNo != o && Grup[n.grupNo].G_aki >= 3);
        }
    }
    if (!plainOk) return weak << 2;
    bool asked = false;
    const bool yes = !capUtu(t, c, asked);
    return yes << 1 | asked << 2;
}

// The ko flag the capture test of o leaves.
int capKouOf(int o) {
    const GrupRec& t = Grup[o];
    bool asked = false;
    capUtu(t, 3 - t.G_iro, asked);
    return kou_F;
}

// G_meGNo of string s (number g): its eyes in the order a walk of its
// stones, each looked at in the order of the directions, meets them.  The
// touches are known from the eyes' side; only a string that touches two or
// more eyes marks them on its stones' cells and walks its stones.
int eyeList(int g, GrupRec& s) {
    const int h = fureHead[g];
    bool one = true;
    for (int m = fureNext[h]; m >= 0; m = fureNext[m]) one &= fureNo[m] == fureNo[h];
    if (one) {
        s.G_meGNo[1] = fureNo[h];
        return 1;
    }
    for (int m = h; m >= 0; m = fureNext[m]) {
        const int q = fureTen[m] >> 2, hou = fureTen[m] & 3;
        fureHou[q] = static_cast<i8>(fureHou[q] | 1 << hou);
        fureMe[fureTen[m]] = fureNo[m];
    }
    int n = 0;
    for (int i = 1; i <= s.G_kazu; i++) {
        const int q = ban_index(s.G_isiX[i], s.G_isiY[i]), hou = fureHou[q];
        if (hou == 0) continue;
        fureHou[q] = 0;
        for (int d = 0; d < 4; d++) {
            if (!(hou >> d & 1)) continue;
            const int r = fureMe[q * 4 + d];
            if (meMita[r] == g) continue;
            meMita[r] = g;
            s.G_meGNo[++n] = r;
        }
    }
    for (int j = 1; j <= n; j++) meMita[s.G_meGNo[j]] = 0;
    return n;
}

// Where a potential-eye point can be, as boards of one word per column
// (bit y of word x + KOL, the margin leaving room for three steps out): the
// stones of each colour, and per colour c the liberties that pass every test
// of a potential-eye point that does not depend on the string or the points
// listed so far.  Only those are looked at; every other liberty fails.
constexpr int KOL = 3;
constexpr int KOLS = 32;
uint32_t isiBan[3][KOLS];
uint32_t akiBan[KOLS], meBase[3][KOLS], meKoho[3][KOLS];

// Eight columns at a time: board columns x .. x + 7 from index KOL + x.
constexpr int KOL_W = 8;
typedef uint32_t KolBlock __attribute__((vector_size(4 * KOL_W)));
// A block read or written at any word boundary; through references, so that
// no vector is passed to or from a call whatever the target.
inline void kolGet(KolBlock& v, const uint32_t* p) {
    std::memcpy(&v, p, sizeof v);
}
inline void kolPut(uint32_t* p, const KolBlock& v) {
    std::memcpy(p, &v, sizeof v);
}

// The stones of both colours read from the board, column by column: on a
// crowded board cheaper than walking the strings' point lists.
template <int N> void isiBan_yomu() {
    static_assert(N + 1 <= 32, "a column in one word");
    // By the colour byte as read: black in the low word, white in the high.
    static constexpr uint64_t kind[256] = {0, 1, uint64_t{1} << 32};
    for (int x = 1; x <= N; x++) {
        const BanRec* col = ban0 + ban_index(x, 0);
        uint64_t acc = 0;
#pragma GCC unroll 19
        for (int y = 1; y <= N; y++) acc |= kind[static_cast<uint8_t>(col[y].iro)] << y;
        isiBan[1][x + KOL] = static_cast<uint32_t>(acc);
        isiBan[2][x + KOL] = static_cast<uint32_t>(acc >> 32);
    }
}

// The stones of string e from its point list.
[[gnu::noinline]] void isiBan_ireru(const GrupRec& e) {
    uint32_t* isi = isiBan[e.G_iro] + KOL;
    const int n = e.G_kazu;
    for (int i = 1; i <= n; i++) isi[e.G_isiX[i]] |= 1u << e.G_isiY[i];
}

// From the stones: the empty points, their empty sides (aki), the opponent
// stones around (mawari_iroC, yosumi_iroC), then the menaru_ten points
// without the listed ones, and the points next to them that could qualify.
// Where the processor has them, in the wider vector registers.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void kohoBan_set() {
    // The blocks of columns cover indices KOL + 1 up to end - 1.
    const int n = banSize, end = KOL + 1 + KOL_W * ((n + KOL_W - 1) / KOL_W);
    static_assert(KOL + 1 + KOL_W * ((BAN_DIM - 2 + KOL_W - 1) / KOL_W) + 3 <= KOLS,
                  "three steps past the blocks");
    const uint32_t on = ((1u << n) - 1) << 1;
    uint32_t aki1[KOLS], aki2[KOLS];
    for (int x = KOL + 1; x < end; x += KOL_W) {
        KolBlock b, w;
        kolGet(b, isiBan[1] + x);
        kolGet(w, isiBan[2] + x);
        kolPut(akiBan + x, on & ~(b | w));
    }
    // Off the board every board is empty, whatever size came before.
    akiBan[KOL] = 0;
    for (int x = KOL + n + 1; x <= end; x++) akiBan[x] = 0;
    for (int x = KOL + 1; x < end; x += KOL_W) {
        KolBlock e, c, d;
        kolGet(e, akiBan + x);
        kolGet(c, akiBan + x - 1);
        kolGet(d, akiBan + x + 1);
        const KolBlock a = e << 1, b = e >> 1;
        const KolBlock s1 = a ^ b, c1 = a & b, s2 = c ^ d, c2 = c & d;
        kolPut(aki1 + x, e & (s1 ^ s2) & ~(c1 | c2));
        kolPut(aki2 + x, e & ((s1 & s2) | ((c1 ^ c2) & ~(s1 | s2))));
    }
    for (int c = 1; c <= 2; c++) {
        const uint32_t* o = isiBan[3 - c];
        uint32_t* base = meBase[c];
        for (int x = 0; x <= KOL; x++) base[x] = 0;
        for (int x = end; x < KOLS; x++) base[x] = 0;
        for (int x = KOL + 1; x < end; x += KOL_W) {
            KolBlock w, i, e, a2;
            kolGet(w, o + x - 1);
            kolGet(i, o + x);
            kolGet(e, o + x + 1);
            kolGet(a2, aki2 + x);
            const KolBlock t = w | i | e;
            kolPut(base + x, a2 & ~(t | t << 1 | t >> 1));
        }
        uint32_t* koho = meKoho[c];
        for (int x = KOL + 1; x < end; x += KOL_W) {
            KolBlock b, w, w2, w3, e, e2, e3, ow, oi, oe, a1, a2;
            kolGet(b, base + x);
            kolGet(w, base + x - 1);
            kolGet(w2, base + x - 2);
            kolGet(w3, base + x - 3);
            kolGet(e, base + x + 1);
            kolGet(e2, base + x + 2);
            kolGet(e3, base + x + 3);
            kolGet(ow, o + x - 1);
            kolGet(oi, o + x);
            kolGet(oe, o + x + 1);
            kolGet(a1, aki1 + x);
            kolGet(a2, aki2 + x);
            const KolBlock nextTo = w | e | b << 1 | b >> 1;
            const KolBlock row = ((b >> 1) & (b >> 2) & (b >> 3)) |
                                 ((b << 1) & (b << 2) & (b << 3)) | (e & e2 & e3) | (w & w2 & w3);
            const KolBlock yosumi = ow | oe | oi << 1 | oi >> 1;
            kolPut(koho + x, ~yosumi & ((a1 & nextTo) | (a2 & row)));
        }
    }
}

inline bool kohoAt(int c, int x, int y) {
    return (meKoho[c][x + KOL] >> y) & 1;
}

// The strings of colour c next to a point of meKoho[c], as bits by number:
// only their liberties can be potential-eye points.
constexpr int KOHO_WORDS = (GRUP_MAX + 63) / 64;
uint64_t kohoG[KOHO_WORDS];
void kohoG_set() {
    for (int c = 1; c <= 2; c++)
        for (int x = 1; x <= banSize; x++)
            for (uint32_t b = meKoho[c][x + KOL]; b != 0; b &= b - 1) {
                const int p = ban_index(x, __builtin_ctz(b));
                for (int d = 0; d < 4; d++) {
                    const BanRec& n = ban0[p + dirStep[d]];
                    const int g = n.grupNo;
                    if (n.iro == c) kohoG[g >> 6] |= uint64_t{1} << (g & 63);
                }
            }
}

// The ko flag as the false-eye tests passed over after the last legality
// test would leave it: the last liberty, from the end, that passes the
// first tests and has an empty diagonal asks the tests once more.
void kouAtoSet() {
    // Without a legality test every string is walked from its first liberty.
    const int lastG = kouAt < 0 ? 1 : kouAt / KOU_JUN;
    for (int g = grupMax; g >= lastG; g--) {
        const GrupRec& s = Grup[g];
        if (!grupValid[g] || s.G_iro == 0 || s.G_aki < 3) continue;
        const int c = s.G_iro, o = 3 - c;
        const int from = g == lastG && kouAt >= 0 ? kouAt % KOU_JUN + 1 : 1;
        int k = meninaruTen_C[g];
        for (int i = s.G_aki; i >= from; i--) {
            const int l = ban_index(s.G_akiX[i], s.G_akiY[i]);
            // A listed point asked its tests in order: it is one of those
            // before the last legality test, or it has no empty diagonal.
            if (k >= 1 && ban_index(s.G_meninaruX[k], s.G_meninaruY[k]) == l) {
                k--;
                continue;
            }
            const BanRec& L = ban0[l];
            if ((L.yosumi_iroC[o] | meF(c, L.grupNo)) != 0 || nextToListed(l, s, k)) continue;
            const int sum = nanameSum(l, [o](const BanRec& n) { return FromMe::tuyoi(n, o); });
            if (sum >> 4 == 0) continue;
            kakemeKime(l / BAN_DIM, l % BAN_DIM, l, o, sum);
            return;
        }
    }
    // The tests were not asked in that order: the flag is the one the last
    // test in order left.
    if (kouAt >= 0) kou_F = kouAt % KOU_JUN == KOU_SUE ? capKouOf(kouCap) : kouKakeme;
}

// The capture tests, from the side of the opponent strings with fewer than 3
// liberties, in number order.  Such a string o is tested by every string of
// c with 3 or more liberties beside it (its opponents); the answer is the
// same for all of them and counts for the first.  The last of them asks last.
int yowaiG[GRUP_MAX];

// Whether o comes after p in the opponent list of string g.
bool laterIn(const GrupRec& g, int o, int p) {
    for (int i = 1; i <= g.G_aiteGkazu; i++) {
        if (g.G_aiteGNo[i] == p) return true;
        if (g.G_aiteGNo[i] == o) return false;
    }
    return false;
}

void capture_set(int yowai) {
    for (int w = 0; w < yowai; w++) {
        const int o = yowaiG[w];
        GrupRec& t = Grup[o];
        const int c = 3 - t.G_iro;
        int first = 0, last = 0;
        bool weak = false;
        for (int i = 1; i <= t.G_aiteGkazu; i++) {
            const int h = t.G_aiteGNo[i];
            if (Grup[h].G_aki < 3) {
                weak = true;
                continue;
            }
            if (first == 0 || h < first) first = h;
            if (h > last) last = h;
        }
        if (first == 0) continue;
        const int m = capturable(o, c, weak);
        if (m & 4) {
            const int at = last * KOU_JUN + KOU_SUE;
            if (at > kouAt || (at == kouAt && laterIn(Grup[last], o, kouCap))) {
                kouAt = at;
                kouCap = o;
            }
        }
        if (m & 2) {
            t.G_meninaru_F = 1;
            Grup[first].G_meninaru_C++;
        }
    }
}

} // namespace

void me_set() {
    for (int g = 0; g <= grupMax; g++) fureHead[g] = -1;
    for (int x = 0; x < KOLS; x++) isiBan[1][x] = isiBan[2][x] = 0;
    int fure = 0, eyes = 0, yowai = 0;
    // The stones go on their boards from the strings' point lists, or on a
    // board with many regions (and so many stones) from the board itself: a
    // stone of a list costs about as much as five points of the board.
    const bool yomu = 5 * grupMax > banSize * banSize;
    // One pass over the regions: the strings in use and their stones, and
    // where strings touch the points of an eye (only they have eyes to list).
    // The points of an eye of c are empty or hold opponent stones: each
    // stone of c beside one touches that eye.
    auto fureAdd = [&fure, &eyes](const GrupRec& e, int c, int r) {
        for (int i = 1; i <= e.G_kazu; i++) {
            const int p = ban_index(e.G_isiX[i], e.G_isiY[i]);
            for (int d = 0; d < 4; d++) {
                const int q = p + dirStep[d];
                const BanRec& n = ban0[q];
                if (n.iro != c) continue;
                const int h = n.grupNo;
                eyeG[eyes] = h;
                eyes += fureHead[h] < 0;
                // Seen from stone q, the eye point lies the other way.
                fureTen[fure] = static_cast<int16_t>(q * 4 + ((d + 2) & 3));
                fureNo[fure] = static_cast<int16_t>(r);
                fureNext[fure] = fureHead[h];
                fureHead[h] = static_cast<int16_t>(fure++);
            }
        }
    };
    for (int g = 1; g <= grupMax; g++) {
        GrupRec& e = Grup[g];
        e.G_meninaru_F = 0;
        if (!grupValid[g]) continue;
        const int iro = e.G_iro;
        if (iro == 0) {
            const int r1 = e.G_iromeNo[1], r2 = e.G_iromeNo[2];
            if (Irome[r1].irome_F[1] == 1) fureAdd(e, 1, r1);
            if (Irome[r2].irome_F[2] == 1) fureAdd(e, 2, r2);
            continue;
        }
        e.G_mekazu = 0;
        e.G_meninaru_C = 0;
        meninaruTen_C[g] = 0;
        yowaiG[yowai] = g;
        yowai += e.G_aki < 3;
        if (!yomu) isiBan_ireru(e);
        const int c = 3 - iro, r = e.G_iromeNo[c];
        if (Irome[r].irome_F[c] == 1) fureAdd(e, c, r);
    }
    for (int i = 0; i < eyes; i++) {
        const int g = eyeG[i];
        Grup[g].G_mekazu = eyeList(g, Grup[g]);
    }
    if (yomu) {
        if (banSize == 19)
            isiBan_yomu<19>();
        else if (banSize == 13)
            isiBan_yomu<13>();
        else
            isiBan_yomu<9>();
    }
    kohoBan_set();
    kohoG_set();
    kouAt = -1;
    for (int w = 0; w < KOHO_WORDS; w++)
        for (; kohoG[w] != 0; kohoG[w] &= kohoG[w] - 1) {
            const int g = w * 64 + __builtin_ctzll(kohoG[w]);
            GrupRec& s = Grup[g];
            if (s.G_aki < 3) continue;
            const int c = s.G_iro, o = 3 - c;
            int k = 0;
            for (int i = 1; i <= s.G_aki; i++) {
                const int lx = s.G_akiX[i], ly = s.G_akiY[i], l = ban_index(lx, ly);
                if (!kohoAt(c, lx, ly)) continue;
                const BanRec& L = ban0[l];
                if (L.yosumi_iroC[o] != 0 || meF(c, L.grupNo) != 0 || nextToListed(l, s, k))
                    continue;
                if (!meninaruQualifies(l, s, k, c)) continue;
                const int sum = nanameSum(l, [o](const BanRec& n) { return FromMe::tuyoi(n, o); });
                const int kakeme = kakemeKime(lx, ly, l, o, sum);
                if (sum >> 4 != 0) {
                    kouAt = g * KOU_JUN + i;
                    kouKakeme = kou_F;
                }
                if (kakeme) continue;
                k++;
                s.G_meninaruX[k] = lx;
                s.G_meninaruY[k] = ly;
            }
            meninaruTen_C[g] = k;
            s.G_meninaru_C = k;
        }
    capture_set(yowai);
    kouAtoSet();
}
