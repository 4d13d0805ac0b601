// Cluster records: strings of one colour that the analysis treats as one unit.
#pragma once
#include "board/ban.h"

constexpr int MURE_MAX = 161;   // records 0..160; numbers 1..159 are handed out
constexpr int MURE_LIMIT = 159; // the highest cluster number a build may use
constexpr int MLIST = GLIST;    // a cluster cannot hold more than 361 of anything

struct MureRec {
    i8 M_iro;
    i32 M_aki;
    i32 M_akiX[MLIST], M_akiY[MLIST];
    i32 M_Gkazu;
    i32 M_GNo[MLIST];
    i32 M_aiteGkazu;
    i32 M_aiteGNo[MLIST];
    i32 M_zikazu;
    i32 M_ziX[MLIST], M_ziY[MLIST];
    i32 M_mekazu;
    i32 M_meGNo[MLIST];
    i32 M_isikazu;
    i32 M_meninaru_C;
    i32 M_meninaruX[MLIST], M_meninaruY[MLIST];
    i32 M_sikatu;
    i32 M_sikatuTen;
    i32 M_iromeNo_kazu;
    i32 M_iromeNo[MLIST];
};

extern MureRec Mure[MURE_MAX];
extern i32 mureMax;
extern i8 mureValid[160];
