// A copy of the whole game state, compared field by field: every point field,
// every string, empty region, cluster and eye-region record in use, the
// connection lists, the game record, the counters and the look-ahead's
// bookkeeping.  The ladder reader's work space (its copy, marks and cached
// answer) belongs to its last search, not to the position, and is left out.
#pragma once
#include <string>

// What a comparison may let differ.
enum SnapshotAllow {
    SNAP_DAME = 1,   // dame, read from the G_rio of the analysis before
    SNAP_RANDOM = 2, // the random state
    // Everything the analysis writes: only the position itself (stones,
    // neighbour counts, regions and their liberties), the record and the
    // counters are compared.
    SNAP_ANALYSIS = 4,
    // isiHyouzi, the overlay's memory of the mark it drew on a stone, which
    // a take-back clears on the stones it puts back (they are redrawn).
    SNAP_OVERLAY = 8,
};

struct SnapshotData;
struct Snapshot {
    Snapshot();
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    void take();
    // Empty when equal, else the first difference found, by name
    // ("Grup[12].G_akiX[2]: 5 != 7").
    std::string diff(const Snapshot& other, int allow = 0) const;
    int savedTeban() const;
    SnapshotData* s;
};
