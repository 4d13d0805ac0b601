// Contact fighting shapes: 出 and its relatives, おさえ, まがり, のび.
#pragma once

int deru();
int osae(int variant);
int magari();
int nobi();
