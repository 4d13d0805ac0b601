// Contact fighting shapes: 出 and its relatives, おさえ, まがり, のび.
#pragma once

// 出: pushes out from an own string through one of its liberties.
int deru();
// おさえ (variant 0) and おさえ二線 (1): blocks the opponent's stone.
int osae(int variant);
// まがり: turns at a liberty of a strong own string against a strong opponent.
int magari();
// のび: extends from a healthy own string into open space.
int nobi();
