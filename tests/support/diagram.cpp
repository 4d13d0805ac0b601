#include "support/diagram.h"
#include "board/ban.h"
#include "board/move.h"
#include "game/game.h"
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

void set_position(int size, const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string row;
        for (char ch : line)
            if (ch != ' ' && ch != '\t' && ch != '\r') row += ch;
        if (!row.empty()) rows.push_back(row);
    }
    if (size == 0) size = static_cast<int>(rows.size());
    if (size != 9 && size != 13 && size != 19) throw std::invalid_argument("board size");
    if (static_cast<int>(rows.size()) != size) throw std::invalid_argument("row count");
    banSize = size;
    layout_set();
    ban_reset();
    for (int y = 1; y <= size; y++) {
        const std::string& r = rows[y - 1];
        if (static_cast<int>(r.size()) != size) throw std::invalid_argument("row length: " + r);
        for (int x = 1; x <= size; x++) {
            const char ch = r[x - 1];
            int c = 0;
            if (ch == 'X' || ch == 'x' || ch == '#')
                c = 1;
            else if (ch == 'O' || ch == 'o')
                c = 2;
            else if (ch != '.' && ch != '+' && ch != '-')
                throw std::invalid_argument("cell");
            Ban[x][y].iro = Ban[x][y].iro_banmen = static_cast<i8>(c);
        }
    }
    ban_zenkousin();
}

void set_position(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* r : rows) text += std::string(r) + "\n";
    set_position(0, text);
}

void top9(std::initializer_list<const char*> rows) {
    std::string text;
    int n = 0;
    for (const char* r : rows) text += std::string(r) + "\n", n++;
    for (; n < 9; n++) text += ".........\n";
    set_position(9, text);
}

void empty_board(int size) {
    std::string rows;
    for (int i = 0; i < size; i++) rows += std::string(size, '.') + "\n";
    set_position(size, rows);
}

std::string board_diagram() {
    std::string s;
    for (int y = 1; y <= banSize; y++) {
        for (int x = 1; x <= banSize; x++) s += ".XO#"[Ban[x][y].iro & 3];
        s += '\n';
    }
    return s;
}

struct BoardSnapshot {
    i32 banSize;
    BanRec ban[BAN_DIM][BAN_DIM];
    GrupRec grup[GRUP_MAX];
    i8 valid[GRUP_MAX];
    i32 grupMax;
    KifuRec kifu[KIFU_MAX];
    int kifuSlot;
    i32 tesuu, kifuLen, teban, agehama[3], ziKazu[3], siniKazu[3], hyouka;
};

Snapshot::Snapshot() : s(new BoardSnapshot) {
    std::memset(s, 0, sizeof *s);
}
Snapshot::~Snapshot() {
    delete s;
}

void Snapshot::take() {
    s->banSize = banSize;
    std::memcpy(s->ban, Ban, sizeof Ban);
    // The ladder reader's work space (copy, marks, cached answer) belongs to
    // its last search, not to the position.
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) {
            BanRec& b = s->ban[x][y];
            b.sityou_F = 0;
            b.sityou_kekka = 0;
            b.sityou_iro = 0;
            b.sityou_aki = 0;
        }
    // Regions in use are compared field by field up to their counts; the
    // unused tails of the lists are not part of the position.
    std::memset(s->grup, 0, sizeof s->grup);
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        GrupRec& o = s->grup[g];
        o.G_iro = r.G_iro;
        o.G_aki = r.G_aki;
        o.G_kazu = r.G_kazu;
        o.G_akiGkazu = r.G_akiGkazu;
        o.G_zikazu = r.G_zikazu;
        o.G_mekazu = r.G_mekazu;
        // Only strings keep a list of opponent strings; an empty region's
        // count is left over from whatever the number held before.
        if (r.G_iro != 0) o.G_aiteGkazu = r.G_aiteGkazu;
        o.G_mureNo = r.G_mureNo;
        for (int i = 1; i <= r.G_aki && i < GLIST; i++)
            o.G_akiX[i] = r.G_akiX[i], o.G_akiY[i] = r.G_akiY[i];
        for (int i = 1; i <= r.G_kazu && i < GLIST; i++)
            o.G_isiX[i] = r.G_isiX[i], o.G_isiY[i] = r.G_isiY[i];
        for (int i = 1; i <= r.G_akiGkazu && i < GLIST; i++) o.G_akiGNo[i] = r.G_akiGNo[i];
        for (int i = 1; i <= r.G_zikazu && i < GLIST; i++)
            o.G_ziX[i] = r.G_ziX[i], o.G_ziY[i] = r.G_ziY[i];
        for (int i = 1; i <= o.G_aiteGkazu && i < GLIST; i++) o.G_aiteGNo[i] = r.G_aiteGNo[i];
    }
    // Flags past grupMax are left over from earlier rebuilds.
    std::memset(s->valid, 0, sizeof s->valid);
    std::memcpy(s->valid, grupValid, static_cast<size_t>(grupMax));
    s->grupMax = grupMax;
    // Record slots up to kifuLen, each with its capture list.
    std::memset(s->kifu, 0, sizeof s->kifu);
    for (int i = 0; i <= kifuLen && i < KIFU_MAX; i++) {
        const KifuRec& r = kifu[i];
        KifuRec& o = s->kifu[i];
        o.x = r.x, o.y = r.y, o.iro = r.iro, o.toriKazu = r.toriKazu;
        for (int k = 1; k <= r.toriKazu && k < TORI_MAX; k++)
            o.toriX[k] = r.toriX[k], o.toriY[k] = r.toriY[k];
    }
    s->kifuSlot = kifuSlot(kifuPtr);
    s->tesuu = tesuu, s->kifuLen = kifuLen, s->teban = teban;
    std::memcpy(s->agehama, agehama, sizeof agehama);
    std::memcpy(s->ziKazu, ziKazu, sizeof ziKazu);
    std::memcpy(s->siniKazu, siniKazu, sizeof siniKazu);
    s->hyouka = hyouka;
}

std::string Snapshot::diff(const Snapshot& other) const {
    const BoardSnapshot& a = *s;
    const BoardSnapshot& b = *other.s;
    char buf[160];
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++)
            if (std::memcmp(&a.ban[x][y], &b.ban[x][y], sizeof(BanRec)) != 0) {
                std::snprintf(buf, sizeof buf, "Ban[%d][%d] differs", x, y);
                return buf;
            }
    if (a.grupMax != b.grupMax) return "grupMax differs";
    if (std::memcmp(a.valid, b.valid, sizeof a.valid) != 0) return "grupValid differs";
    for (int g = 0; g < GRUP_MAX; g++)
        if (std::memcmp(&a.grup[g], &b.grup[g], sizeof(GrupRec)) != 0) {
            std::snprintf(buf, sizeof buf, "Grup[%d] differs", g);
            return buf;
        }
    for (int i = 0; i < KIFU_MAX; i++)
        if (std::memcmp(&a.kifu[i], &b.kifu[i], sizeof(KifuRec)) != 0) {
            std::snprintf(buf, sizeof buf, "kifu[%d] differs", i);
            return buf;
        }
    if (a.kifuSlot != b.kifuSlot) return "kifuPtr differs";
    if (a.tesuu != b.tesuu || a.kifuLen != b.kifuLen || a.teban != b.teban)
        return "counters differ";
    if (std::memcmp(a.agehama, b.agehama, sizeof a.agehama) != 0) return "agehama differs";
    if (std::memcmp(a.ziKazu, b.ziKazu, sizeof a.ziKazu) != 0 ||
        std::memcmp(a.siniKazu, b.siniKazu, sizeof a.siniKazu) != 0 || a.hyouka != b.hyouka)
        return "analysis counters differ";
    return "";
}

int Snapshot::savedTeban() const {
    return s->teban;
}

#include <random>

void random_position(int size, int moves, unsigned seed) {
    empty_board(size);
    std::mt19937 rng(seed);
    const int mode = gameMode;
    gameMode = 0;
    int c = 1;
    for (int m = 0; m < moves; m++) {
        int px = 0, py = 0;
        for (int tries = 0; tries < 100 && px == 0; tries++) {
            const int x = 1 + static_cast<int>(rng() % static_cast<unsigned>(size));
            const int y = 1 + static_cast<int>(rng() % static_cast<unsigned>(size));
            if (Ban[x][y].iro != 0) continue;
            bool ok = Ban[x][y].aki > 0;
            for (int d = 0; d < 4 && !ok; d++) {
                const BanRec& n = Ban[x + dirX[d]][y + dirY[d]];
                ok = (n.iro == 3 - c && Grup[n.grupNo].G_aki == 1) ||
                     (n.iro == c && Grup[n.grupNo].G_aki >= 2);
            }
            // Keep own eyes open so the position looks like a game.
            if (ok &&
                Ban[x][y].yosumi_iroC[c] + (4 - Ban[x][y].aki - Ban[x][y].yosumi_iroC4) == 4 &&
                Ban[x][y].yosumi_iroC[c] > 0 && Ban[x][y].aki == 0)
                ok = false;
            if (ok) px = x, py = y;
        }
        te_utu(px, py, c);
        c = 3 - c;
    }
    gameMode = mode;
    for (int x = 1; x <= size; x++)
        for (int y = 1; y <= size; y++) Ban[x][y].iro_banmen = Ban[x][y].iro;
    kifu_reset();
    kifuLen = 0;
    teban = c;
    ban_zenkousin();
}

int test_move(int x, int y, int c) {
    sakiyomi_F = 1;
    sakiyomiPtr = &sakiyomiKifu[1];
    sakiyomiPtr->toriKazu = 0;
    Ban[x][y].iro = static_cast<i8>(c);
    const int n = tori_syori(x, y, c);
    ban_kousin(x, y, c, 1);
    sakiyomiPtr->x = x, sakiyomiPtr->y = y, sakiyomiPtr->iro = c, sakiyomiPtr->toriKazu = n;
    return n;
}

void test_move_back() {
    te_modosu(sakiyomiPtr, 0, 1);
    sakiyomiPtr--;
    sakiyomi_F = 0;
}
