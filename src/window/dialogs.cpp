// The new-game, continue and About dialogs, and the engine list.
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_client.h"
#include "game/gtp_player.h"
#include "platform/sjis.h"
#include "window/desktop.h"
#include "window/window.h"
#include <cstdio>

namespace {

const char* label(const char* const* table, int count, int index) {
    return index >= 0 && index < count ? table[index] : "";
}

// The user, the three characters, then the engines by their names.
const char* player(int sel) {
    return sel >= ENGINE_SEL0 ? engine_sel_name(sel) : label(playerLabel, 4, sel);
}

void player_list_fill(PWnd dlg, int id, int sel) {
    const PWnd list = pf_dlg_item(dlg, id);
    if (!list) return;
    for (int i = 0; i < player_sel_count(); i++) pf_list_insert(list, i, player(i));
    pf_list_set_sel(list, sel);
}

void list_fill(PWnd dlg, int id, const char* const* labels, int count, int sel) {
    const PWnd list = pf_dlg_item(dlg, id);
    if (!list) return;
    for (int i = 0; i < count; i++) pf_list_insert(list, i, labels[i]);
    pf_list_set_sel(list, sel);
}

// The selection of a list into a stored choice; a list without a selection
// (or a dialog without the list) leaves the choice as it was.
void list_take(PWnd dlg, int id, i32& choice, int count) {
    const PWnd list = pf_dlg_item(dlg, id);
    if (!list) return;
    const int sel = pf_list_get_sel(list);
    if (sel >= 0 && sel < count) choice = sel;
}

// A name typed into an edit box, kept as at most 20 bytes of Shift-JIS.
void name_take(PWnd dlg, int id, char* name) {
    char buf[1024];
    buf[0] = 0;
    if (PWnd e = pf_dlg_item(dlg, id)) pf_get_text(e, buf, sizeof buf);
    utf8_to_sjis(buf, name, 20);
    // A typed name replaces the record's.
    (name == kuro_name ? kuro_name_utf8 : siro_name_utf8)[0] = 0;
}

// Opening a dialog puts the labels of the stored players back as the names.
void names_from_choices() {
    utf8_to_sjis(player(kuroSel), kuro_name, 20);
    utf8_to_sjis(player(siroSel), siro_name, 20);
    kuro_name_utf8[0] = siro_name_utf8[0] = 0;
}

// The komi in the edit box as a user writes it: points with at most one
// decimal, -50 to 50.  In tenths; false when it is not such a number.
bool komi_take(PWnd dlg, i32* tenths) {
    char buf[64];
    buf[0] = 0;
    if (PWnd e = pf_dlg_item(dlg, IDC_KOMI)) pf_get_text(e, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ') p++;
    const bool minus = *p == '-';
    if (*p == '-' || *p == '+') p++;
    int whole = 0, digits = 0, tenth = 0;
    for (; *p >= '0' && *p <= '9'; p++, digits++)
        if (digits < 3) whole = whole * 10 + (*p - '0');
    if (digits == 0 || digits > 2) return false;
    if (*p == '.') {
        p++;
        if (*p < '0' || *p > '9') return false;
        tenth = *p++ - '0';
    }
    while (*p == ' ') p++;
    if (*p) return false;
    const i32 v = whole * 10 + tenth;
    if (v > 500) return false;
    *tenths = minus ? -v : v;
    return true;
}

void komi_show(PWnd dlg, i32 tenths) {
    char buf[16];
    const i32 m = tenths < 0 ? -tenths : tenths;
    if (m % 10)
        std::snprintf(buf, sizeof buf, "%s%d.%d", tenths < 0 ? "-" : "", m / 10, m % 10);
    else
        std::snprintf(buf, sizeof buf, "%s%d", tenths < 0 ? "-" : "", m / 10);
    edit_set(dlg, IDC_KOMI, buf);
}

} // namespace

void edit_set(PWnd dlg, int id, const char* text) {
    if (PWnd e = pf_dlg_item(dlg, id)) pf_set_text(e, text);
}

int command_id(PParam wParam) {
    return static_cast<int>(wParam & 0xffff);
}

void DlgListSet(PWnd dlg) {
    engine_sel_check();
    player_list_fill(dlg, IDC_KURO, kuroSel);
    player_list_fill(dlg, IDC_SIRO, siroSel);
    list_fill(dlg, IDC_BAN, banLabel, 3, banSel);
    list_fill(dlg, IDC_TEAI, teaiLabel, 10, teaiSel);
    edit_set(dlg, IDC_KURO_NAME, player(kuroSel));
    edit_set(dlg, IDC_SIRO_NAME, player(siroSel));
}

void DlgListGet(PWnd dlg) {
    list_take(dlg, IDC_KURO, kuroSel, player_sel_count());
    list_take(dlg, IDC_SIRO, siroSel, player_sel_count());
    list_take(dlg, IDC_BAN, banSel, 3);
    list_take(dlg, IDC_TEAI, teaiSel, 10);
    // Any change of a list replaces both names typed so far.
    edit_set(dlg, IDC_KURO_NAME, player(kuroSel));
    edit_set(dlg, IDC_SIRO_NAME, player(siroSel));
}

PParam SINKIDlgProc(PWnd dlg, int msg, PParam wParam, PParam) {
    switch (msg) {
    case PM_INITDIALOG: {
        CenterWindow(dlg);
        DlgListSet(dlg);
        names_from_choices();
        const PWnd kuro = pf_dlg_item(dlg, IDC_KURO_NAME);
        const PWnd siro = pf_dlg_item(dlg, IDC_SIRO_NAME);
        if (!kuro || !siro) {
            pf_message_box(hWndMain, "SINKIDlgProc GetDlgItem Error", "ERROR", PMB_WARNING);
            pf_exit(-1);
        }
        pf_set_text(kuro, player(kuroSel));
        pf_set_text(siro, player(siroSel));
        komi_show(dlg, komi_of_choices());
        choices_names(dlg);
        return 1;
    }
    case PM_COMMAND:
        switch (command_id(wParam)) {
        case 1: {
            i32 k;
            if (!komi_take(dlg, &k)) {
                // The dialog stays open with what was typed.
                pf_message_box(dlg,
                               "コミは -50 から 50 までの数で入力して下さい（小数は一桁まで）。",
                               "メッセージ", PMB_EXCLAMATION);
                break;
            }
            // The komi the handicap gives stays tied to the handicap.
            komiSel = k == komi_of_choices() && komiSel == KOMI_TEAI ? KOMI_TEAI : k;
            name_take(dlg, IDC_KURO_NAME, kuro_name);
            name_take(dlg, IDC_SIRO_NAME, siro_name);
            pf_end_dialog(dlg, 1);
            break;
        }
        case 2:
            pf_end_dialog(dlg, 2);
            break;
        case IDC_TEAI: {
            // Another handicap brings its own komi back.
            const i32 before = teaiSel;
            DlgListGet(dlg);
            if (teaiSel != before) {
                komiSel = KOMI_TEAI;
                komi_show(dlg, komi_of_choices());
            }
            break;
        }
        case IDC_KURO:
        case IDC_BAN:
        case IDC_SIRO:
            DlgListGet(dlg);
            break;
        default:
            break;
        }
        return 1;
    default:
        return 0;
    }
}

PParam KEIZOKUDlgProc(PWnd dlg, int msg, PParam wParam, PParam) {
    switch (msg) {
    case PM_INITDIALOG:
        CenterWindow(dlg);
        DlgListSet(dlg);
        names_from_choices();
        pf_set_check(pf_dlg_item(dlg, IDC_KURO_SENTE), kuroSente_F);
        pf_set_check(pf_dlg_item(dlg, IDC_SIRO_SENTE), siroSente_F);
        edit_set(dlg, IDC_KURO_NAME, player(kuroSel));
        edit_set(dlg, IDC_SIRO_NAME, player(siroSel));
        return 1;
    case PM_COMMAND:
        switch (command_id(wParam)) {
        case 1:
            name_take(dlg, IDC_KURO_NAME, kuro_name);
            name_take(dlg, IDC_SIRO_NAME, siro_name);
            kuroSente_F = pf_get_check(pf_dlg_item(dlg, IDC_KURO_SENTE)) ? 1 : 0;
            siroSente_F = pf_get_check(pf_dlg_item(dlg, IDC_SIRO_SENTE)) ? 1 : 0;
            pf_end_dialog(dlg, 1);
            break;
        case 2:
            pf_end_dialog(dlg, 2);
            break;
        case IDC_KURO:
        case IDC_SIRO:
            DlgListGet(dlg);
            break;
        default:
            break;
        }
        return 1;
    default:
        return 0;
    }
}

PParam ABOUTDlgProc(PWnd dlg, int msg, PParam wParam, PParam) {
    switch (msg) {
    case PM_INITDIALOG:
        CenterWindow(dlg);
        return 1;
    case PM_COMMAND:
        if (command_id(wParam) == 1) {
            pf_end_dialog(dlg, 1);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

namespace {

std::string edit_text(PWnd dlg, int id) {
    char buf[4096];
    buf[0] = 0;
    if (PWnd e = pf_dlg_item(dlg, id)) pf_get_text(e, buf, sizeof buf);
    return buf;
}

void aite_list_fill(PWnd dlg, int sel) {
    const PWnd list = pf_dlg_item(dlg, IDC_AITE_LIST);
    if (!list) return;
    pf_list_clear(list);
    for (size_t i = 0; i < engineList.size(); i++)
        pf_list_insert(list, static_cast<int>(i), engineList[i].name.c_str());
    pf_list_set_sel(list, sel);
}

int aite_sel(PWnd dlg) {
    const int sel = pf_list_get_sel(pf_dlg_item(dlg, IDC_AITE_LIST));
    return sel >= 0 && sel < static_cast<int>(engineList.size()) ? sel : -1;
}

void aite_message(PWnd dlg, const char* text) {
    pf_message_box(dlg, text, "対局相手の登録", PMB_INFORMATION);
}

// The entry the edits hold, or a message and false.
bool aite_entry(PWnd dlg, EngineEntry& e) {
    e.name = edit_text(dlg, IDC_AITE_NAME);
    e.command = edit_text(dlg, IDC_AITE_COMMAND);
    std::vector<std::string> words;
    std::string why;
    if (e.name.find_first_not_of(' ') == std::string::npos) {
        aite_message(dlg, "名前を入力して下さい。");
        return false;
    }
    if (!pf_split_command(e.command.c_str(), words, why)) {
        aite_message(dlg, why.c_str());
        return false;
    }
    return true;
}

void aite_save(PWnd dlg, int sel) {
    aite_list_fill(dlg, sel);
    if (!engine_list_save())
        aite_message(
            dlg,
            "設定ファイルに書き込めませんでした。\n変更はこのプログラムを終了するまで有効です。");
}

} // namespace

namespace {

// The engine being tried: started by 試す, its answers taken by the ticks.
struct Tamesi {
    GtpClient g;
    bool active = false;
    int nameId = 0, versionId = 0;
    GtpAnswer name, version;
    long long until = 0, limitMs = 0;
};
Tamesi tamesi;

constexpr long long TAMESI_MS = 10000;

void tamesi_end(const std::string& text, bool ok) {
    tamesi.active = false;
    if (ok)
        gtp_quit(tamesi.g);
    else
        gtp_kill(tamesi.g);
    pf_message_box(hWndMain, text.c_str(), "対局相手の登録", PMB_INFORMATION);
}

} // namespace

void aite_tamesu(const char* commandLine) {
    if (tamesi.active) gtp_kill(tamesi.g);
    tamesi = Tamesi();
    if (!gtp_start(tamesi.g, commandLine)) {
        tamesi_end(tamesi.g.failure, false);
        return;
    }
    tamesi.active = true;
    tamesi.nameId = gtp_send(tamesi.g, "name");
    tamesi.versionId = gtp_send(tamesi.g, "version");
    tamesi.limitMs = engineTimeoutMs < TAMESI_MS ? engineTimeoutMs : TAMESI_MS;
    tamesi.until = pf_now_ms() + tamesi.limitMs;
}

void aite_tamesu_tick() {
    if (!tamesi.active) return;
    gtp_poll(tamesi.g);
    GtpAnswer a;
    while (gtp_take(tamesi.g, a)) (a.id == tamesi.nameId ? tamesi.name : tamesi.version) = a;
    if (tamesi.name.id && !tamesi.name.ok) {
        tamesi_end("「name」に「? " + tamesi.name.text + "」と答えました。", false);
    } else if (tamesi.name.id && tamesi.version.id) {
        tamesi_end("名前: " + tamesi.name.text +
                       "\n版: " + (tamesi.version.ok ? tamesi.version.text : "（答えなし）"),
                   true);
    } else if (!tamesi.g.failure.empty()) {
        tamesi_end(tamesi.g.failure, false);
    } else if (pf_now_ms() > tamesi.until) {
        tamesi_end(std::to_string(tamesi.limitMs / 1000) +
                       " 秒待っても「name」と「version」に答えがありません。",
                   false);
    }
}

void aite_tamesu_owari() {
    if (tamesi.active) gtp_kill(tamesi.g);
    tamesi.active = false;
}

PParam AITEDlgProc(PWnd dlg, int msg, PParam wParam, PParam) {
    switch (msg) {
    case PM_INITDIALOG:
        CenterWindow(dlg);
        aite_list_fill(dlg, engineList.empty() ? -1 : 0);
        if (!engineList.empty()) {
            edit_set(dlg, IDC_AITE_NAME, engineList[0].name.c_str());
            edit_set(dlg, IDC_AITE_COMMAND, engineList[0].command.c_str());
        }
        return 1;
    case PM_COMMAND: {
        const int sel = aite_sel(dlg);
        EngineEntry e;
        switch (command_id(wParam)) {
        case 1:
        case 2:
            pf_end_dialog(dlg, 1);
            break;
        case IDC_AITE_LIST:
            if (sel >= 0) {
                edit_set(dlg, IDC_AITE_NAME, engineList[static_cast<size_t>(sel)].name.c_str());
                edit_set(dlg, IDC_AITE_COMMAND,
                         engineList[static_cast<size_t>(sel)].command.c_str());
            }
            break;
        case IDC_AITE_ADD:
            if (!aite_entry(dlg, e)) break;
            engineList.push_back(e);
            aite_save(dlg, static_cast<int>(engineList.size()) - 1);
            break;
        case IDC_AITE_CHANGE:
            if (sel < 0) {
                aite_message(dlg, "変更する対局相手を一覧から選んで下さい。");
                break;
            }
            if (!aite_entry(dlg, e)) break;
            engineList[static_cast<size_t>(sel)] = e;
            aite_save(dlg, sel);
            break;
        case IDC_AITE_DELETE:
            if (sel < 0) {
                aite_message(dlg, "削除する対局相手を一覧から選んで下さい。");
                break;
            }
            engineList.erase(engineList.begin() + sel);
            engine_sel_removed(ENGINE_SEL0 + sel);
            choices_engine_removed(ENGINE_SEL0 + sel);
            aite_save(dlg, sel < static_cast<int>(engineList.size()) ? sel : sel - 1);
            break;
        case IDC_AITE_TRY:
            aite_tamesu(edit_text(dlg, IDC_AITE_COMMAND).c_str());
            break;
        default:
            break;
        }
        return 1;
    }
    default:
        return 0;
    }
}
