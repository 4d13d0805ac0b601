// Rescue of endangered groups: 死石の周り判断１.
#pragma once
#include "board/ban.h"

int sisi_mawari(int minIsi);
