#include "analysis/clusters.h"
#include "analysis/connections.h"
#include "analysis/eyes.h"
#include "analysis/mure.h"
#include "platform/platform.h"
#include <cstdint>
#include <cstdio>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

i32 mureError_F;

namespace {

// The build stops here; the rest of the pipeline goes on with what is built.
// A test move of the computer would meet the same position again and again,
// so only the analysis of the real board says so.  Ticks arriving under the
// box must not start a computer turn or a replay step inside this analysis.
void stopBuild(const char* text) {
    if (sakiyomi_F != 0) return;
    mureError_F = 1;
    pf_message_box(hWndMain, text, "error", PMB_WARNING);
    mureError_F = 0;
}

[[noreturn]] void fatal(const char* text) {
    mureError_F = 1;
    pf_message_box(hWndMain, text, "error", PMB_WARNING);
    pf_exit(-1);
}

// Entries already in a cluster's union lists carry the current stamp: points
// by their index in Ban, numbers by themselves (region and eye-region numbers
// lie below GRUP_MAX).  Every list kind has its own marks, and a fresh stamp
// is taken for every cluster, so nothing is cleared between clusters.
enum { AKI, ZI, MENINARU, AITE, ME, IROME, KINDS };
constexpr int MARKS = GRUP_MAX > BAN_AREA ? GRUP_MAX : BAN_AREA;
i32 unionMark[KINDS][MARKS];
i32 unionStamp;

int newStamp() {
    if (unionStamp == 0x7fffffff) { // all used: clear the marks, start again
        for (auto& kind : unionMark)
            for (i32& v : kind) v = 0;
        unionStamp = 0;
    }
    return ++unionStamp;
}

// Entries 1 to cnt of a string's list, copied to the same places of a
// cluster's list: most lists are short, so the first eight go in two moves
// of four where both lists have room for them (what lies past the count is
// never read).
inline void copyList(i32* to, const i32* from, int cnt) {
#if defined(__SSE2__)
    static_assert(MLIST == GLIST, "the same room in both lists");
    if (cnt <= GLIST - 8) {
        auto four = [&](int i) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        };
        four(1);
        if (cnt <= 4) return;
        four(5);
        for (int i = 9; i <= cnt; i++) to[i] = from[i];
        return;
    }
#endif
    for (int i = 1; i <= cnt; i++) to[i] = from[i];
}

// Appends to a union list what it lacks of points (x[i], y[i]), i = 1 to
// cnt, in order.  A string's own lists hold every entry once, so while the
// union is still empty all of them are new and are copied as they are.
// Otherwise the candidate is written after the last entry and the count
// grows only when it is new: a cluster holds at least one stone, so neither
// its points nor its numbers can fill the whole list.  The marks matter only
// while strings follow (Mark).  Marks are earlier stamps or the current one,
// so "not yet marked" is old < stamp.  For the first string of a cluster
// (First) every union is still empty.
template <bool Mark, bool First>
inline void unitePts(i32* mark, i32 stamp, i32* xs, i32* ys, i32& n, const i32* x, const i32* y,
                     int cnt) {
    if (cnt <= 0) return;
    if (First || n == 0) {
        copyList(xs, x, cnt);
        copyList(ys, y, cnt);
        if (Mark)
            for (int i = 1; i <= cnt; i++) mark[ban_index(x[i], y[i])] = stamp;
        n = cnt;
        return;
    }
    const uint32_t st = static_cast<uint32_t>(stamp);
    long k = n + 1; // where the next candidate goes
    for (long i = 1; i <= cnt; i++) {
        const i32 px = x[i], py = y[i];
        // Unsigned: the cell needs no sign extension (points lie on the board).
        i32& m = mark[static_cast<uint32_t>(px) * BAN_DIM + static_cast<uint32_t>(py)];
        const uint32_t old = static_cast<uint32_t>(m);
        if (Mark) m = stamp;
        xs[k] = px;
        ys[k] = py;
        k += old < st;
    }
    n = static_cast<i32>(k - 1);
}

// The same for numbers.
template <bool Mark, bool First>
inline void uniteNos(i32* mark, i32 stamp, i32* nos, i32& n, const i32* v, int cnt) {
    if (cnt <= 0) return;
    if (First || n == 0) {
        copyList(nos, v, cnt);
        if (Mark)
            for (int i = 1; i <= cnt; i++) mark[v[i]] = stamp;
        n = cnt;
        return;
    }
    const uint32_t st = static_cast<uint32_t>(stamp);
    long k = n;
    for (long i = 1; i <= cnt; i++) {
        const i32 no = v[i];
        const uint32_t old = static_cast<uint32_t>(mark[no]);
        if (Mark) mark[no] = stamp;
        nos[k + 1] = no;
        k += old < st;
    }
    n = static_cast<i32>(k);
}

// The five unions of string No2 into cluster m.
template <bool Mark, bool First = false> void uniteString(MureRec& m, i32 stamp, int No2) {
    const GrupRec& s = Grup[No2];
    unitePts<Mark, First>(unionMark[AKI], stamp, m.M_akiX, m.M_akiY, m.M_aki, s.G_akiX, s.G_akiY,
                          s.G_aki);
    unitePts<Mark, First>(unionMark[ZI], stamp, m.M_ziX, m.M_ziY, m.M_zikazu, s.G_ziX, s.G_ziY,
                          s.G_zikazu);
    uniteNos<Mark, First>(unionMark[AITE], stamp, m.M_aiteGNo, m.M_aiteGkazu, s.G_aiteGNo,
                          s.G_aiteGkazu);
    uniteNos<Mark, First>(unionMark[ME], stamp, m.M_meGNo, m.M_mekazu, s.G_meGNo, s.G_mekazu);
    // Only the listed points: a capturable opponent string counted in
    // G_meninaru_C has no point, and entries past the listed ones are stale.
    unitePts<Mark, First>(unionMark[MENINARU], stamp, m.M_meninaruX, m.M_meninaruY, m.M_meninaru_C,
                          s.G_meninaruX, s.G_meninaruY, meninaruTen_C[No2]);
}

// The highest cluster number any build has handed out.  The records above it
// have never been built and still hold the 0 they started with (a new board
// clears only M_iro), so clearing M_Gkazu can stop there.
int mureHigh;

// G_mureNo and G_renraku of every region while the build runs: read and
// written in one small table, and copied to the records once at the end.
i32 mureOf[GRUP_MAX], renrakuOf[GRUP_MAX];

// The build proper; the text of the message that stops it, or nullptr.
const char* mure_kumu() {
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro == 0) continue;
        if (mureOf[g] == 0) {
            if (g < 0) return "mureset_sub1() error 1";
            // Cannot happen: no board holds more strings than the table has records.
            if (mureMax >= MURE_MAX - 1) return "mureset_sub1() error 4";
            MureRec& nm = Mure[++mureMax];
            if (mureMax > mureHigh) mureHigh = mureMax;
            mureOf[g] = mureMax;
            nm.M_Gkazu = 1;
            nm.M_GNo[1] = g;
            nm.M_iro = Grup[g].G_iro;
        }
        const int n = renraku_set(Grup[g].G_iro, g);
        if (renrakuOver_F) return "mureset_sub1() error 5";
        renrakuOf[g] = n;
        const int m = mureOf[g];
        MureRec& mr = Mure[m];
        for (int k = 1; k <= n; k++) {
            const int h = renrakuGNo[g][k];
            if (h < 0) return "mureset_sub1() error 2";
            const int m2 = mureOf[h];
            if (m2 == 0) {
                mureOf[h] = m;
                mr.M_GNo[++mr.M_Gkazu] = h;
            } else if (m2 != m) {
                // The absorbed record keeps its list; no string points to it any more.
                const MureRec& from = Mure[m2];
                for (int j = 1; j <= from.M_Gkazu; j++) {
                    const int s = from.M_GNo[j];
                    if (s < 0) return "mureset_sub1() error 3";
                    if (mureOf[s] == m) continue; // already in m's list
                    mureOf[s] = m;
                    mr.M_GNo[++mr.M_Gkazu] = s;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

void mureset_sub1() {
    mureMax = 0;
    renrakuOver_F = 0;
    // Partner lists are read across strings, so none may survive from the
    // previous build, whose numbers meant other strings.
    for (int g = 0; g < GRUP_MAX; g++) renrakuGkazu[g] = 0;
    for (int g = 0; g <= grupMax; g++) mureOf[g] = renrakuOf[g] = 0;
    for (int m = 0; m <= mureHigh; m++) Mure[m].M_Gkazu = 0;
    renraku_junbi();
    const char* stop = mure_kumu();
    renraku_sumi();
    // Also a stopped build leaves what it built so far.
    for (int g = 0; g <= grupMax; g++) {
        Grup[g].G_mureNo = mureOf[g];
        Grup[g].G_renraku = renrakuOf[g];
    }
    if (stop) stopBuild(stop);
}

void mureValid_set() {
    for (int m = 0; m < MURE_MAX; m++) mureValid[m] = 0;
    // Backwards, like the next step: the cluster build ends with the last
    // strings, whose records are still in the cache.
    // Without a branch: a number not in use keeps the cluster number 0 the
    // build gave it, and adds nothing.
    for (int g = grupMax; g >= 0; g--) mureValid[Grup[g].G_mureNo] |= grupValid[g] != 0;
}

void mure_isikazu_set() {
    // The counts are summed in a small table and go to the records once: the
    // records are far apart, and the strings of one cluster add to the same
    // count one after another.  Without a branch: a number not in use adds 0
    // to entry 0, which no cluster reads; a record that is not built (M_iro
    // 0) keeps its count 0.
    i32 sum[MURE_MAX];
    const int n = mureMax;
    for (int m = 0; m <= n; m++) sum[m] = 0;
    for (int g = grupMax; g >= 1; g--) {
        const GrupRec& r = Grup[g];
        const i32 use = -static_cast<i32>(grupValid[g] != 0);
        const int m = r.G_mureNo & use;
        if (m > n) {
            // A number of an earlier build, when this step runs on its own
            // after the numbers changed: that record counts as before.
            if (Mure[m].M_iro != 0) Mure[m].M_isikazu += r.G_kazu;
            continue;
        }
        sum[m] += r.G_kazu; // entry 0 when not in use
    }
    for (int m = 1; m <= n; m++) {
        MureRec& u = Mure[m];
        u.M_isikazu = sum[m] & -static_cast<i32>(u.M_iro != 0);
    }
}

void mureset_sub2() {
    // Clusters are united independently; the last ones hold the strings the
    // eye step looked at last, still in the cache.
    for (int c = mureMax; c >= 1; c--) {
        if (!mureValid[c]) continue;
        if (c > 900) fatal("mureset_sub2 Error 1");
        MureRec& m = Mure[c];
        m.M_zikazu = 0;
        m.M_sikatuTen = 0;
        m.M_mekazu = 0;
        m.M_aki = 0;
        m.M_aiteGkazu = 0;
        m.M_meninaru_C = 0;
        const i32 stamp = newStamp();
        const int last = m.M_Gkazu;
        auto string = [&](int j) {
            const int No2 = m.M_GNo[j];
            if (No2 < 0) {
                char text[100];
                std::snprintf(text, sizeof text,
                              "mureset_sub2 Error 2 \n c = %d  j = %d  No2 = %d ", c, j, No2);
                fatal(text);
            }
            return No2;
        };
        if (last == 1) {
            uniteString<false, true>(m, stamp, string(1));
        } else if (last > 1) {
            uniteString<true, true>(m, stamp, string(1));
            for (int j = 2; j < last; j++) uniteString<true>(m, stamp, string(j));
            uniteString<false>(m, stamp, string(last));
        }
    }
}

void mure_irome_set() {
    i32* mark = unionMark[IROME];
    for (int m = 1; m <= mureMax; m++) {
        MureRec& r = Mure[m];
        if (!mureValid[m]) { // a cluster in use gets its count below
            r.M_iromeNo_kazu = 0;
            continue;
        }
        const int c = r.M_iro;
        const i32 stamp = newStamp();
        const uint32_t st = static_cast<uint32_t>(stamp);
        i32* const to = r.M_iromeNo + 1;
        long k = 0;
        // The eye regions of the liberties in the order of M_aki, met
        // through the empty regions instead of every liberty: M_aki holds
        // the liberties of the cluster's strings, string by string, and a
        // string's G_akiGNo lists the empty regions of its liberties in the
        // order its liberty list first meets them.  So the strings' empty
        // regions, in order, meet each eye region first where M_aki does.
        for (int j = 1; j <= r.M_Gkazu; j++) {
            const GrupRec& s = Grup[r.M_GNo[j]];
            for (int i = 1; i <= s.G_akiGkazu; i++) {
                const int e = Grup[s.G_akiGNo[i]].G_iromeNo[c];
                const uint32_t old = static_cast<uint32_t>(mark[e]);
                mark[e] = stamp;
                to[k] = e;
                k += old < st;
            }
        }
        r.M_iromeNo_kazu = static_cast<i32>(k);
    }
}
