/*
 * Keeps a game's root properties and move comments. A property's position in the id table is also
 * its slot number. Comments share one buffer that only grows until cleared, and a lookup returns
 * one only while the move stored with it still stands.
 */
#include "records/jouhou.h"
#include <cstring>

const char* const jouhouId[JOUHOU_KAZU] = {"DT", "RU", "EV", "PC", "GN", "BR", "WR",
                                           "KM", "HA", "GC", "SO", "US", "PL"};
KifuJouhou kifuJouhou;

void jouhou_clear(KifuJouhou& j) {
    for (auto& v : j.info) v[0] = 0;
    // Zero offsets hide the old texts and moves, so those arrays need no clearing.
    std::memset(j.komentoOff, 0, sizeof j.komentoOff);
    j.komentoUsed = 0;
    j.henka_F = j.kigou_F = 0;
}

int jouhou_index(const char* id) {
    for (int i = 0; i < JOUHOU_KAZU; i++)
        if (std::strcmp(id, jouhouId[i]) == 0) return i;
    return -1;
}

const char* jouhou(const char* id) {
    const int i = jouhou_index(id);
    return i < 0 ? "" : kifuJouhou.info[i];
}

void jouhou_set(const char* id, const char* utf8) {
    const int i = jouhou_index(id);
    if (i >= 0) utf8_copy(utf8, kifuJouhou.info[i], JOUHOU_BYTES);
}

bool komento_add(KifuJouhou& j, int n, const char* utf8, const KifuRec& move) {
    // Empty text or a number out of range is dropped, yet counts as success.
    if (n < 0 || n >= KIFU_MAX || !utf8[0]) return true;
    const size_t len = std::strlen(utf8);
    const int old = j.komentoOff[n];
    const size_t oldLen = old ? std::strlen(j.komento + old - 1) : 0;
    // The comment is kept whole in one piece: an earlier one moves to the end.
    const size_t need = oldLen + (old ? 1 : 0) + len + 1;
    if (j.komentoUsed + need > static_cast<size_t>(KOMENTO_BYTES)) return false;
    char* out = j.komento + j.komentoUsed;
    if (old) {
        std::memmove(out, j.komento + old - 1, oldLen);
        out[oldLen] = '\n';
    }
    std::memcpy(out + (old ? oldLen + 1 : 0), utf8, len + 1);
    // With "ab" stored first (offset 1, 3 bytes used), adding "cd" needs 6 bytes: the joined text
    // starts at byte 3, the offset becomes 4, and 9 bytes are used.
    j.komentoOff[n] = j.komentoUsed + 1;
    j.komentoUsed += static_cast<i32>(need);
    j.komentoX[n] = static_cast<i8>(move.x);
    j.komentoY[n] = static_cast<i8>(move.y);
    j.komentoIro[n] = static_cast<i8>(move.iro);
    return true;
}

const char* komento(int n) {
    const KifuJouhou& j = kifuJouhou;
    if (n < 0 || n >= KIFU_MAX || !j.komentoOff[n]) return "";
    if (n > 0 && (n > kifuLen || kifu[n].x != j.komentoX[n] || kifu[n].y != j.komentoY[n] ||
                  kifu[n].iro != j.komentoIro[n]))
        return "";
    return j.komento + j.komentoOff[n] - 1;
}
