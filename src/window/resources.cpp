// The program's resources: menu, dialog templates, strings and the labels
// of the dialogs' lists.
#include "window/desktop.h"
#include "window/window.h"
#include <cstring>

const char* const playerLabel[4] = {"貴方", "碁天丸長男", "碁天丸次男", "碁天丸三男"};
const char* const banLabel[3] = {"９路盤", "１３路盤", "１９路盤"};
const char* const teaiLabel[10] = {
    "互先(コミ５目半)", "定先(黒先手)",   "置き碁(二子局)", "置き碁(三子局)", "置き碁(四子局)",
    "置き碁(五子局)",   "置き碁(六子局)", "置き碁(七子局)", "置き碁(八子局)", "置き碁(九子局)",
};

const PMenuItem igoMenu[] = {
    {PMENU_POPUP, "メニュー(&M)", 0},
    {PMENU_ITEM, "新規対局(&N)", IDM_SINKI},
    {PMENU_ITEM, "継続対局(&R)", IDM_KEIZOKU},
    {PMENU_ITEM, "対局相手の登録(&E)...", IDM_TAIKYOKU_AITE},
    {PMENU_SEPARATOR, nullptr, 0},
    {PMENU_ITEM, "終局判定(&X)", IDM_HANTEI},
    {PMENU_ITEM, "投了(&T)", IDM_TOURYOU},
    {PMENU_ITEM, "エンジンで死に石を判定", IDM_ENGINE_SINI},
    {PMENU_SEPARATOR, nullptr, 0},
    {PMENU_ITEM, "終了(&Q)", IDM_EXIT},
    {PMENU_END, nullptr, 0},
    {PMENU_POPUP, "ﾌｧｲﾙ(&F)", 0},
    {PMENU_POPUP, "保存(&S)", 0},
    {PMENU_ITEM, "棋譜保存(&A)", IDM_KIF_SAVE},
    {PMENU_ITEM, "局面保存(&B)", IDM_BAN_SAVE},
    {PMENU_END, nullptr, 0},
    {PMENU_POPUP, "読み込み(&R)", 0},
    {PMENU_ITEM, "棋譜読み込み(&A)", IDM_KIF_LOAD},
    {PMENU_ITEM, "局面読み込み(&B)", IDM_BAN_LOAD},
    {PMENU_END, nullptr, 0},
    {PMENU_SEPARATOR, nullptr, 0},
    {PMENU_POPUP, "最近使ったファイル(&F)", IDM_RECENT}, // filled at run time
    {PMENU_END, nullptr, 0},
    {PMENU_END, nullptr, 0},
    {PMENU_POPUP, "棋譜(&K)", 0},
    {PMENU_ITEM, "初手にジャンプ(&S)", IDM_SYOTE},
    {PMENU_ITEM, "最終手にジャンプ(&E)", IDM_SAIGO},
    {PMENU_ITEM, "一手進む(&G)", IDM_SUSUMU},
    {PMENU_ITEM, "一手戻る(&B)", IDM_MODORU},
    {PMENU_SEPARATOR, nullptr, 0},
    {PMENU_ITEM, "手数を指定してジャンプ(&J)...", IDM_JUMP},
    {PMENU_ITEM, "対局情報(&I)...", IDM_JOUHOU},
    {PMENU_END, nullptr, 0},
    {PMENU_POPUP, "局面編集(&E)", 0},
    {PMENU_ITEM, "黒石配置(&B)", IDM_KURO_HAITI},
    {PMENU_ITEM, "白石配置(&H)", IDM_SIRO_HAITI},
    {PMENU_SEPARATOR, nullptr, 0},
    {PMENU_ITEM, "全ての石を消す(&C)", IDM_ZENKESI},
    {PMENU_END, nullptr, 0},
    {PMENU_POPUP, "表示(&P)", 0},
    {PMENU_ITEM, "地を表示(&T)", IDM_ZI_ON},
    {PMENU_ITEM, "地を消去(&U)", IDM_ZI_OFF},
    {PMENU_ITEM, "座標を表示(&Z)", IDM_ZAHYOU_ON},
    {PMENU_ITEM, "座標を消去(&X)", IDM_ZAHYOU_OFF},
    {PMENU_SEPARATOR, nullptr, 0},
    {PMENU_ITEM, "手順を表示(&N)", IDM_TEJUN_ON},
    {PMENU_ITEM, "手順を消去(&M)", IDM_TEJUN_OFF},
    {PMENU_ITEM, "形勢グラフ(&G)", IDM_KEISEI},
    {PMENU_END, nullptr, 0},
    {PMENU_POPUP, "ﾍﾙﾌﾟ(&H)", 0},
    {PMENU_ITEM, "ﾊﾞｰｼﾞｮﾝ情報(&A) ...", IDM_ABOUT},
    {PMENU_END, nullptr, 0},
    {PMENU_DONE, nullptr, 0},
};

namespace {

constexpr int LIST_STYLE = PDS_NOTIFY | PDS_BORDER | PDS_VSCROLL;
constexpr int EDIT_STYLE = PDS_BORDER | PDS_AUTOHSCROLL;

const PDlgItem sinkiItems[] = {
    {1, PCTL_DEFPUSHBUTTON, 0, 114, 221, 50, 14, "OK"},
    {2, PCTL_PUSHBUTTON, 0, 31, 221, 50, 14, "ｷｬﾝｾﾙ"},
    {IDC_KURO, PCTL_LISTBOX, LIST_STYLE, 13, 20, 70, 46, nullptr},
    {IDC_BAN, PCTL_LISTBOX, LIST_STYLE, 105, 22, 76, 43, nullptr},
    {IDC_SIRO, PCTL_LISTBOX, LIST_STYLE, 13, 83, 70, 46, nullptr},
    {IDC_TEAI, PCTL_LISTBOX, LIST_STYLE | PDS_HSCROLL, 105, 84, 76, 43, nullptr},
    {IDC_KURO_NAME, PCTL_EDIT, EDIT_STYLE, 51, 150, 112, 16, nullptr},
    {IDC_SIRO_NAME, PCTL_EDIT, EDIT_STYLE, 51, 174, 112, 16, nullptr},
    {-1, PCTL_STATIC, PDS_CENTER, 13, 9, 66, 11, "黒"},
    {-1, PCTL_STATIC, PDS_CENTER, 13, 68, 65, 10, "白"},
    {-1, PCTL_STATIC, PDS_CENTER, 109, 9, 72, 11, "路盤"},
    {-1, PCTL_STATIC, PDS_CENTER, 107, 70, 74, 11, "手合割り"},
    {-1, PCTL_STATIC, 0, 31, 153, 19, 11, "黒"},
    {-1, PCTL_STATIC, 0, 31, 177, 17, 11, "白"},
    {-1, PCTL_STATIC, 0, 55, 138, 68, 11, "名前　（入力可能）"},
    {IDC_KOMI, PCTL_EDIT, EDIT_STYLE, 51, 198, 40, 16, nullptr},
    {-1, PCTL_STATIC, 0, 26, 201, 24, 11, "コミ"},
    {-1, PCTL_STATIC, 0, 95, 201, 68, 11, "目 （-50 ～ 50）"},
};

const PDlgItem keizokuItems[] = {
    {1, PCTL_DEFPUSHBUTTON, 0, 150, 97, 50, 14, "OK"},
    {2, PCTL_PUSHBUTTON, 0, 150, 120, 50, 14, "ｷｬﾝｾﾙ"},
    {IDC_KURO, PCTL_LISTBOX, LIST_STYLE, 24, 7, 64, 40, nullptr},
    {IDC_SIRO, PCTL_LISTBOX, LIST_STYLE, 23, 60, 64, 40, nullptr},
    {IDC_KURO_NAME, PCTL_EDIT, EDIT_STYLE, 117, 19, 70, 14, nullptr},
    {IDC_SIRO_NAME, PCTL_EDIT, EDIT_STYLE, 117, 47, 70, 14, nullptr},
    {IDC_KURO_SENTE, PCTL_RADIO, PDS_GROUP, 22, 110, 56, 10, "黒先手"},
    {IDC_SIRO_SENTE, PCTL_RADIO, 0, 22, 124, 56, 10, "白先手"},
    {-1, PCTL_STATIC, 0, 7, 14, 8, 8, "黒"},
    {-1, PCTL_STATIC, 0, 7, 63, 8, 8, "白"},
    {-1, PCTL_STATIC, PDS_CENTER, 117, 7, 71, 8, "名前 （編集可能）"},
    {-1, PCTL_STATIC, 0, 105, 22, 8, 8, "黒"},
    {-1, PCTL_STATIC, 0, 105, 50, 8, 8, "白"},
};

const PDlgItem aiteItems[] = {
    {-1, PCTL_STATIC, 0, 7, 6, 120, 9, "登録してある対局相手 (GTP)"},
    {IDC_AITE_LIST, PCTL_LISTBOX, LIST_STYLE, 7, 17, 226, 58, nullptr},
    {-1, PCTL_STATIC, 0, 7, 83, 36, 9, "名前"},
    {IDC_AITE_NAME, PCTL_EDIT, EDIT_STYLE, 52, 80, 181, 14, nullptr},
    {-1, PCTL_STATIC, 0, 7, 101, 44, 9, "コマンド"},
    {IDC_AITE_COMMAND, PCTL_EDIT, EDIT_STYLE, 52, 98, 181, 14, nullptr},
    {IDC_AITE_ADD, PCTL_PUSHBUTTON, 0, 7, 120, 50, 14, "追加(&A)"},
    {IDC_AITE_CHANGE, PCTL_PUSHBUTTON, 0, 65, 120, 50, 14, "変更(&M)"},
    {IDC_AITE_DELETE, PCTL_PUSHBUTTON, 0, 123, 120, 50, 14, "削除(&D)"},
    {IDC_AITE_TRY, PCTL_PUSHBUTTON, 0, 183, 120, 50, 14, "試す(&T)"},
    {1, PCTL_DEFPUSHBUTTON, 0, 183, 142, 50, 14, "閉じる"},
};

const PDlgItem aboutItems[] = {
    {-1, PCTL_ICON, 0, 14, 12, 21, 20, nullptr},
    {-1, PCTL_STATIC, 0, 48, 18, 110, 10, "碁天丸　Ver 2.96"},
    {1, PCTL_DEFPUSHBUTTON, 0, 62, 44, 50, 14, "OK"},
};

template <size_t N> constexpr int count(const PDlgItem (&)[N]) {
    return static_cast<int>(N);
}

struct IgoString {
    int id;
    const char* text;
};
const IgoString igoStrings[] = {
    {IDS_TITLE, "碁天丸　Ver 2.96"},
};

} // namespace

const PDlgTemplate sinkiDialog = {IDD_SINKI, "新規対局設定", "ＭＳ Ｐゴシック", 10, 198,
                                  249,       sinkiItems,     count(sinkiItems)};
const PDlgTemplate keizokuDialog = {IDD_KEIZOKU, "継続対局設定", "ＭＳ Ｐゴシック",  9, 207,
                                    141,         keizokuItems,   count(keizokuItems)};
const PDlgTemplate aiteDialog = {
    IDD_TAIKYOKU_AITE, "対局相手の登録", "ＭＳ Ｐゴシック", 9, 240, 163,
    aiteItems,         count(aiteItems)};
const PDlgTemplate aboutDialog = {IDD_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報", "ＭＳ Ｐゴシック", 9, 174,
                                  66,        aboutItems,    count(aboutItems)};

int LoadIgoString(int id, char* buf, int cap) {
    if (!buf || cap <= 0) return 0;
    buf[0] = 0;
    for (const IgoString& s : igoStrings) {
        if (s.id != id) continue;
        size_t n = std::strlen(s.text);
        if (n > static_cast<size_t>(cap - 1)) n = static_cast<size_t>(cap - 1);
        // Never end inside a multi-byte character.
        while (n > 0 && (static_cast<unsigned char>(s.text[n]) & 0xc0) == 0x80) n--;
        std::memcpy(buf, s.text, n);
        buf[n] = 0;
        return static_cast<int>(n);
    }
    return 0;
}
