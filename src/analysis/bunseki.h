// The analysis pipeline, run after every board change.
#pragma once

void bunseki();
void dame_set();
void ziKazu_set();
