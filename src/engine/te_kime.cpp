// Move selection driver: an ordered series of rule families; the first that
// chooses a move ends the search.
#include "engine/engine.h"
#include "engine/capture.h"
#include "engine/connection.h"
#include "engine/contact.h"
#include "engine/edge_lines.h"
#include "engine/extension.h"
#include "engine/neutral.h"
#include "engine/opening.h"
#include "engine/rescue.h"

i32 playerKind[3];
i32 playerLevel[3];

int te_kime() {
    for (int g = 1; g <= grupMax; g++) ikitori_F[g] = 0;
    const int level = playerLevel[teban];

    if (level != 3 && sisi_mawari(1)) return 1; // 死石の周り判断１
    if (ikitori(1)) return 1;                   // 相手生き取り
    if (level == 1 && aki2_seme(1)) return 1;   // アキ二つ攻め, ゲタ, ウッテガエシ
    if (level == 1 && aki3_seme(1)) return 1;   // アキ三つ攻
    if (nisen()) return 1;                      // 二線判断
    if (issen()) return 1;                      // １線判断
    if (deru()) return 1;                       // 出, 出二, つきだし, つっこみ
    if (osae(1)) return 1;                      // おさえ一
    if (osae(0)) return 1;                      // おさえ二, おさえ二線
    if (pintugi()) return 1;                    // ピンツギ, 欠け継ぎ
    if (kiri()) return 1;                       // 切り, 切り１
    if (magari()) return 1;                     // まがり
    if (hosi()) return 1;                       // 星
    if (seiryoku_hen()) return 1;               // 勢力判定(辺)
    if (seme()) return 1;                       // 攻め
    if (tunagi()) return 1;                     // ツナギ
    if (level == 3 && sisi_mawari(1)) return 1; // 死石の周り判断１
    if (nobi()) return 1;                       // のび
    if (dame_hantei()) return 1;                // ダメ判定一
    return 0;                                   // パス
}
