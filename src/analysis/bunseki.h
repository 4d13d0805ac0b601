// The analysis pipeline, run after every board change.
#pragma once

// The whole analysis of the position on the board: every step below, in order.
void bunseki();

// One step of bunseki.  zi: the step belongs to influence, territory, the
// string features or the evaluation (not to clusters, eyes or life and death).
struct BunsekiStep {
    const char* name;
    void (*run)();
    bool zi;
};
// The steps in the order bunseki runs them; the benchmarks walk the same list.
constexpr int BUNSEKI_STEP_KAZU = 18;
extern const BunsekiStep bunsekiSteps[BUNSEKI_STEP_KAZU];
// dame: empty points touched by stones of both colours that are not dead.
void dame_set();
// ziKazu[1], ziKazu[2]: the territory points of each colour.
void ziKazu_set();
// hyouka, in tenths of a point, positive when white is ahead.
void hyouka_set();
