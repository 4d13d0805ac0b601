// Extension from healthy own groups: 攻め.
#pragma once

int seme();
