// Cluster records: strings of one colour that the analysis treats as one unit.
#pragma once
#include "board/ban.h"

// Cluster records: a build hands out one number for each string it starts a
// cluster with, and a 19-line board holds at most 361 strings, so numbers
// 1..361 plus the unused record 0 fit in 362, also in edited positions.
constexpr int MURE_MAX = 362;
constexpr int MLIST = GLIST; // a cluster cannot hold more than 361 of anything

// A cluster, built by mureset_sub1 and mureset_sub2; lists run from index 1.
struct MureRec {
    // The counts first, in one cache line, the lists after them.
    i8 M_iro;                         // colour; 0: the record is not in use (mureset_sub1)
    i32 M_aki;                        // liberties of its strings, each once (mureset_sub2)
    i32 M_Gkazu;                      // strings in the cluster (mureset_sub1)
    i32 M_aiteGkazu;                  // opponent strings next to it (mureset_sub2)
    i32 M_zikazu;                     // territory points near its strings (mureset_sub2)
    i32 M_mekazu;                     // eyes of its strings, each once (mureset_sub2)
    i32 M_isikazu;                    // stones in the cluster (mure_isikazu_set)
    i32 M_meninaru_C;                 // potential eyes of its strings (mureset_sub2)
    i32 M_sikatu;                     // life and death: 5 and up dead (sikatu_set)
    i32 M_sikatuTen;                  // the score behind M_sikatu (sikatu_set)
    i32 M_iromeNo_kazu;               // eye regions its liberties lie in (mure_irome_set)
    i32 M_akiX[MLIST], M_akiY[MLIST]; // the liberties (mureset_sub2)
    i32 M_GNo[MLIST];                 // the strings' numbers (mureset_sub1)
    i32 M_aiteGNo[MLIST];             // the opponent strings' numbers (mureset_sub2)
    i32 M_ziX[MLIST], M_ziY[MLIST];   // the territory points (mureset_sub2)
    i32 M_meGNo[MLIST];               // the eyes' Irome numbers (mureset_sub2)
    i32 M_meninaruX[MLIST], M_meninaruY[MLIST]; // the potential-eye points (mureset_sub2)
    i32 M_iromeNo[MLIST];                       // the eye regions' numbers (mure_irome_set)
};

// The clusters by number, 1..mureMax (mureset_sub1 and the steps after it).
extern MureRec Mure[MURE_MAX];
// The highest cluster number the last build handed out.
extern i32 mureMax;
extern i8 mureValid[MURE_MAX]; // by cluster number, 1 when in use
