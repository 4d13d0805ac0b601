// Record navigation and replay.
#include "records/records.h"

void kifuSaisei(int, int, int) {}
