// Every field the analysis leaves, folded into one 64-bit number: the digest
// tests compare it with numbers taken from the straightforward code.
#pragma once
#include <cstdint>

extern uint64_t fold_digest;
// Starts a new digest.
void fold_reset();
void fold(int64_t v);
// The per-point fields, the counts of strings and clusters, the totals and
// the ko flag; with `lists` every list of the strings and clusters in order.
void fold_analysis(bool lists);
// Every list of the strings, eye regions and clusters, in its order.
void fold_lists();
