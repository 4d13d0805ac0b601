// The analysis pipeline, run after every board change.
#pragma once

void bunseki();
// dame: empty points touched by stones of both colours that are not dead.
void dame_set();
// ziKazu[1], ziKazu[2]: the territory points of each colour.
void ziKazu_set();
// hyouka, in tenths of a point, positive when white is ahead.
void hyouka_set();
