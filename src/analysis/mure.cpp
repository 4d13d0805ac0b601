#include "analysis/mure.h"

MureRec Mure[MURE_MAX];
i32 mureMax;
i8 mureValid[MURE_MAX];
