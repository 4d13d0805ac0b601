// The analysis pipeline, run after every board change.
#pragma once

void bunseki();
