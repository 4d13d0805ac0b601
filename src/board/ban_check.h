// Consistency check of the board tables, recounted from the stones.
#pragma once

// Returns 1 when every invariant holds.  Otherwise returns 0 and, when why is
// given, leaves a short description of the first broken invariant there.
int ban_check(char* why = nullptr, int cap = 0);
