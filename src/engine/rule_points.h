// The records the rules read at a point: the point itself, its region and
// the cluster of its string.
#pragma once
#include "analysis/mure.h"
#include "board/ban.h"

inline const BanRec& ban(int x, int y) {
    return Ban[x][y];
}
inline const GrupRec& grup(int x, int y) {
    return Grup[Ban[x][y].grupNo];
}
inline const MureRec& mure(int x, int y) {
    return Mure[grup(x, y).G_mureNo];
}
