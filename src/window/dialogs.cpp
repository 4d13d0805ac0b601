// The new-game, continue and About dialogs.
#include "display/display.h"
#include "game/game.h"
#include "platform/sjis.h"
#include "window/window.h"

namespace {

const char* label(const char* const* table, int count, int index) {
    return index >= 0 && index < count ? table[index] : "";
}

const char* player(int sel) {
    return label(playerLabel, 4, sel);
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

void edit_set(PWnd dlg, int id, const char* text) {
    if (PWnd e = pf_dlg_item(dlg, id)) pf_set_text(e, text);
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

int command_id(PParam wParam) {
    return static_cast<int>(wParam & 0xffff);
}

} // namespace

void DlgListSet(PWnd dlg) {
    list_fill(dlg, IDC_KURO, playerLabel, 4, kuroSel);
    list_fill(dlg, IDC_SIRO, playerLabel, 4, siroSel);
    list_fill(dlg, IDC_BAN, banLabel, 3, banSel);
    list_fill(dlg, IDC_TEAI, teaiLabel, 10, teaiSel);
    edit_set(dlg, IDC_KURO_NAME, player(kuroSel));
    edit_set(dlg, IDC_SIRO_NAME, player(siroSel));
}

void DlgListGet(PWnd dlg) {
    list_take(dlg, IDC_KURO, kuroSel, 4);
    list_take(dlg, IDC_SIRO, siroSel, 4);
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
        return 1;
    }
    case PM_COMMAND:
        switch (command_id(wParam)) {
        case 1:
            name_take(dlg, IDC_KURO_NAME, kuro_name);
            name_take(dlg, IDC_SIRO_NAME, siro_name);
            pf_end_dialog(dlg, 1);
            break;
        case 2:
            pf_end_dialog(dlg, 2);
            break;
        case IDC_KURO:
        case IDC_BAN:
        case IDC_SIRO:
        case IDC_TEAI:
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
