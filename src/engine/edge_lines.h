// First- and second-line rules: 二線判断 (わたり, 飛び込み) and １線判断.
#pragma once

int nisen();
int issen();
