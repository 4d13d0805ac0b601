// The headless backend: no window; every draw succeeds and is logged.
#include "platform/headless/headless.h"
#include "platform/desktop.h"
#include "platform/window_base.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Control {
    int id = 0;
    int kind = 0;
    std::string text;
    std::vector<std::string> items;
    int sel = -1;
    int checked = 0;
    int group = 0;
};

struct Window : PWinBase {
    std::string cls;
    PWnd parent = 0;
    int style = 0;
    PRect rect{0, 0, 0, 0};
    bool visible = false;
    bool invalid = false;
    bool alive = true;
    int buttonId = 0;              // push buttons of control windows
    bool dialog = false;           // a modal dialog
    int endCode = -1;              // set by pf_end_dialog
    std::vector<Control> controls; // dialog controls
    std::map<int, int> timers;
    bool keys = false; // pf_take_keys
    bool hasCursor = false;
    PRect cursor{0, 0, 0, 0};
    std::string accName, accDesc;
};

struct ClassInfo {
    PWndProc proc;
};

std::vector<std::string> g_log;
std::vector<Window> g_windows(1); // handle 0 is "none"
std::map<std::string, ClassInfo> g_classes;
std::function<int(const char*, const char*, int)> g_box;
std::function<void(PWnd, int)> g_dialog;
std::function<bool(int, const char*, std::string&)> g_file;
std::function<int(const char*, const char*, int)> g_question;
bool g_quit = false;
int g_quitCode = 0;
bool g_failDialogs = false;
bool g_failTimers = false;
bool g_noPictureFiles = false;
int g_nextDc = 1;
int g_nextFont = 1;
std::map<int, int> g_fontHeight; // by font handle
int g_selectedFont = 0;

void logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logf(const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    g_log.emplace_back(buf);
}

Window* win(PWnd w) {
    if (w <= 0 || w >= static_cast<int>(g_windows.size()) || !g_windows[w].alive) return nullptr;
    return &g_windows[w];
}

// Dialog controls are addressed by handles that encode the dialog and index.
constexpr int CTRL_BASE = 1 << 20;
PWnd ctrlHandle(PWnd dlg, int index) {
    return CTRL_BASE + dlg * 256 + index;
}
Control* ctrl(PWnd h) {
    if (h < CTRL_BASE) return nullptr;
    Window* d = win((h - CTRL_BASE) / 256);
    const int i = (h - CTRL_BASE) % 256;
    if (!d || i >= static_cast<int>(d->controls.size())) return nullptr;
    return &d->controls[i];
}
PWnd ctrlDialog(PWnd h) {
    return (h - CTRL_BASE) / 256;
}

} // namespace

std::vector<std::string>& headless_log() {
    return g_log;
}
void headless_clear_log() {
    g_log.clear();
}
std::vector<std::string> headless_log_lines(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : g_log)
        if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
}
void headless_on_message_box(std::function<int(const char*, const char*, int)> f) {
    g_box = std::move(f);
}
void headless_on_dialog(std::function<void(PWnd, int)> f) {
    g_dialog = std::move(f);
}
void headless_on_file_dialog(std::function<bool(int, const char*, std::string&)> f) {
    g_file = std::move(f);
}

void headless_reset() {
    g_windows.assign(1, Window{});
    g_classes.clear();
    g_box = nullptr;
    g_dialog = nullptr;
    g_file = nullptr;
    g_question = nullptr;
    g_quit = false;
    g_quitCode = 0;
    g_failDialogs = false;
    g_failTimers = false;
    g_noPictureFiles = false;
    g_log.clear();
}

void headless_fail_dialogs(bool fail) {
    g_failDialogs = fail;
}
void headless_fail_timers(bool fail) {
    g_failTimers = fail;
}
void headless_draw_without_files(bool on) {
    g_noPictureFiles = on;
}
std::vector<std::string> headless_list_items(PWnd list) {
    Control* c = ctrl(list);
    return c ? c->items : std::vector<std::string>();
}

bool headless_drop_files(PWnd w, const std::vector<std::string>& paths) {
    Window* p = win(w);
    if (!p || !p->acceptFiles || !p->proc || paths.empty()) return false;
    logf("drop %d %s", w, paths[0].c_str());
    p->proc(w, PM_DROPFILES, static_cast<PParam>(paths.size()),
            reinterpret_cast<PParam>(paths[0].c_str()));
    return true;
}

void headless_tick() {
    for (size_t w = 1; w < g_windows.size(); w++) {
        if (!g_windows[w].alive) continue;
        std::vector<int> ids;
        for (auto& t : g_windows[w].timers) ids.push_back(t.first);
        for (int id : ids)
            if (g_windows[w].proc) g_windows[w].proc(static_cast<PWnd>(w), PM_TIMER, id, 0);
    }
}

void headless_flush_paints() {
    for (size_t w = 1; w < g_windows.size(); w++)
        if (g_windows[w].alive && g_windows[w].invalid) pf_update_window(static_cast<PWnd>(w));
}

void headless_press(PWnd dlg, int id) {
    Window* d = win(dlg);
    if (!d || !d->proc) return;
    for (size_t i = 0; i < d->controls.size(); i++) {
        Control& c = d->controls[i];
        if (c.id != id) continue;
        if (c.kind == PCTL_RADIO) {
            for (auto& o : d->controls)
                if (o.kind == PCTL_RADIO && o.group == c.group) o.checked = 0;
            c.checked = 1;
        }
        d->proc(dlg, PM_COMMAND, id | (PN_CLICKED << 16), ctrlHandle(dlg, static_cast<int>(i)));
        return;
    }
}

void headless_select(PWnd dlg, int id, int index) {
    Window* d = win(dlg);
    if (!d || !d->proc) return;
    for (size_t i = 0; i < d->controls.size(); i++) {
        Control& c = d->controls[i];
        if (c.id != id || c.kind != PCTL_LISTBOX) continue;
        c.sel = index;
        d->proc(dlg, PM_COMMAND, id | (PN_SELCHANGE << 16), ctrlHandle(dlg, static_cast<int>(i)));
        return;
    }
}

int pf_register_class(const char* name, PWndProc proc, int, int, const PMenuItem*) {
    if (!name || !proc) return 0;
    g_classes[name] = ClassInfo{proc};
    return static_cast<int>(g_classes.size());
}

PWnd pf_create_window(const char* className, const char* title, int style, int x, int y, int w,
                      int h, PWnd parent) {
    auto it = g_classes.find(className ? className : "");
    if (it == g_classes.end()) return 0;
    Window nw;
    nw.cls = className;
    nw.title = title ? title : "";
    nw.proc = it->second.proc;
    nw.parent = parent;
    nw.style = style;
    nw.rect = PRect{x, y, x + w, y + h};
    g_windows.push_back(nw);
    const PWnd handle = static_cast<PWnd>(g_windows.size() - 1);
    logf("window %d %s \"%s\" %d %d %d %d", handle, className, nw.title.c_str(), x, y, w, h);
    g_windows[handle].proc(handle, PM_CREATE, 0, 0);
    return handle;
}

PWnd pf_create_button(PWnd parent, int id, const char* text, int x, int y, int w, int h) {
    Window nw;
    nw.cls = "BUTTON";
    nw.title = text ? text : "";
    nw.parent = parent;
    nw.rect = PRect{x, y, x + w, y + h};
    nw.visible = true;
    nw.buttonId = id;
    g_windows.push_back(nw);
    const PWnd handle = static_cast<PWnd>(g_windows.size() - 1);
    logf("button %d parent %d id %d \"%s\" %d %d %d %d", handle, parent, id, nw.title.c_str(), x, y,
         w, h);
    return handle;
}

PWnd pf_create_text_view(PWnd parent, int x, int y, int w, int h, PFont) {
    if (!win(parent) || w <= 0 || h <= 0) return 0;
    Window nw;
    nw.cls = "TEXT";
    nw.parent = parent;
    nw.rect = PRect{x, y, x + w, y + h};
    nw.visible = true;
    g_windows.push_back(nw);
    const PWnd handle = static_cast<PWnd>(g_windows.size() - 1);
    logf("text-view %d parent %d %d %d %d %d", handle, parent, x, y, w, h);
    return handle;
}

void pf_destroy_window(PWnd w) {
    Window* p = win(w);
    if (!p) return;
    if (p->proc) p->proc(w, PM_DESTROY, 0, 0);
    p->alive = false;
}

void pf_show_window(PWnd w, int show) {
    if (Window* p = win(w)) {
        p->visible = show != 0;
        logf("show %d %d", w, show ? 1 : 0);
    }
}

int pf_is_visible(PWnd w) {
    Window* p = win(w);
    return p && p->visible ? 1 : 0;
}

void pf_update_window(PWnd w) {
    Window* p = win(w);
    if (!p || !p->invalid) return;
    p->invalid = false;
    if (p->proc) p->proc(w, PM_PAINT, 0, 0);
}

void pf_invalidate(PWnd w, int erase) {
    if (Window* p = win(w)) {
        p->invalid = true;
        logf("invalidate %d %d", w, erase);
    }
}

void pf_get_window_rect(PWnd w, PRect* r) {
    if (Window* p = win(w))
        *r = p->rect;
    else
        *r = PRect{0, 0, 0, 0};
}

void pf_get_desktop_rect(PRect* r) {
    *r = PRect{0, 0, 1920, 1080};
}

void pf_move_window(PWnd w, int x, int y) {
    if (Window* p = win(w)) {
        const int ww = p->rect.right - p->rect.left, hh = p->rect.bottom - p->rect.top;
        p->rect = PRect{x, y, x + ww, y + hh};
        p->visible = true;
        logf("move %d %d %d", w, x, y);
    }
}

PWinBase* pf_win_base(PWnd w) {
    return win(w);
}

int pf_message_loop() {
    // Without a window system there are no events: the loop ends at once
    // with the code of a quit that was already posted.
    return g_quitCode;
}

void pf_post_quit(int code) {
    g_quit = true;
    g_quitCode = code;
    logf("quit %d", code);
}

int pf_set_timer(PWnd w, int id, int periodMs) {
    Window* p = win(w);
    if (!p || g_failTimers) return 0;
    p->timers[id] = periodMs;
    logf("timer %d %d %d", w, id, periodMs);
    return 1;
}

void pf_kill_timer(PWnd w, int id) {
    if (Window* p = win(w)) p->timers.erase(id);
}

void pf_exit(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

int pf_message_box(PWnd owner, const char* text, const char* caption, int icon) {
    logf("msgbox %d [%s] %s", icon, caption ? caption : "", text ? text : "");
    (void)owner;
    return g_box ? g_box(text, caption, icon) : 1;
}

int pf_dialog_box(const PDlgTemplate* t, PWnd owner, PWndProc proc) {
    if (!t || !proc || g_failDialogs) return -1;
    Window nw;
    nw.cls = "#dialog";
    nw.title = t->caption ? t->caption : "";
    nw.proc = proc;
    nw.parent = owner;
    nw.dialog = true;
    nw.rect = PRect{0, 0, t->w * 2, t->h * 2};
    int group = 0;
    for (int i = 0; i < t->itemCount; i++) {
        Control c;
        c.id = t->items[i].id;
        c.kind = t->items[i].kind;
        c.text = t->items[i].text ? t->items[i].text : "";
        if (c.kind == PCTL_RADIO && ((t->items[i].style & PDS_GROUP) || group == 0)) group++;
        c.group = group;
        nw.controls.push_back(c);
    }
    g_windows.push_back(nw);
    const PWnd dlg = static_cast<PWnd>(g_windows.size() - 1);
    logf("dialog %d \"%s\"", t->resourceId, nw.title.c_str());
    proc(dlg, PM_INITDIALOG, 0, 0);
    if (g_windows[dlg].endCode < 0 && g_dialog) g_dialog(dlg, t->resourceId);
    int code = g_windows[dlg].endCode;
    if (code < 0) code = 2;
    g_windows[dlg].alive = false;
    logf("dialog-end %d %d", t->resourceId, code);
    return code;
}

void pf_end_dialog(PWnd dlg, int code) {
    if (Window* d = win(dlg)) d->endCode = code;
}

PWnd pf_dlg_item(PWnd dlg, int id) {
    Window* d = win(dlg);
    if (!d) return 0;
    for (size_t i = 0; i < d->controls.size(); i++)
        if (d->controls[i].id == id) return ctrlHandle(dlg, static_cast<int>(i));
    return 0;
}

void pf_list_insert(PWnd list, int pos, const char* text) {
    Control* c = ctrl(list);
    if (!c) return;
    if (pos < 0 || pos > static_cast<int>(c->items.size())) pos = static_cast<int>(c->items.size());
    c->items.insert(c->items.begin() + pos, text ? text : "");
}

void pf_list_clear(PWnd list) {
    if (Control* c = ctrl(list)) {
        c->items.clear();
        c->sel = -1;
    }
}

void pf_list_set_sel(PWnd list, int index) {
    if (Control* c = ctrl(list))
        c->sel = (index >= 0 && index < static_cast<int>(c->items.size())) ? index : -1;
}

int pf_list_get_sel(PWnd list) {
    Control* c = ctrl(list);
    return c ? c->sel : -1;
}

void pf_set_text(PWnd w, const char* text) {
    if (Control* c = ctrl(w))
        c->text = text ? text : "";
    else if (Window* p = win(w))
        p->title = text ? text : "";
}

int pf_get_text(PWnd w, char* buf, int cap) {
    if (cap <= 0) return 0;
    std::string s;
    if (Control* c = ctrl(w))
        s = c->text;
    else if (Window* p = win(w))
        s = p->title;
    size_t n = s.size() < static_cast<size_t>(cap - 1) ? s.size() : static_cast<size_t>(cap - 1);
    std::memcpy(buf, s.data(), n);
    buf[n] = 0;
    return static_cast<int>(n);
}

void pf_set_check(PWnd w, int checked) {
    Control* c = ctrl(w);
    if (!c) return;
    if (checked && c->kind == PCTL_RADIO)
        if (Window* d = win(ctrlDialog(w)))
            for (auto& o : d->controls)
                if (o.kind == PCTL_RADIO && o.group == c->group) o.checked = 0;
    c->checked = checked ? 1 : 0;
}

int pf_get_check(PWnd w) {
    Control* c = ctrl(w);
    return c ? c->checked : 0;
}

int pf_file_dialog(PWnd, int save, const PFileFilter*, int, const char* title, const char*,
                   const char* initialName, int, char* path, int cap) {
    logf("filedialog %d \"%s\" initial \"%s\"", save, title ? title : "",
         initialName ? initialName : "");
    std::string chosen;
    if (!g_file || !g_file(save, title, chosen) || cap <= 0) return 0;
    if (chosen.size() >= static_cast<size_t>(cap)) return -1;
    std::memcpy(path, chosen.c_str(), chosen.size() + 1);
    return 1;
}

PDC pf_begin_paint(PWnd w) {
    logf("begin-paint %d", w);
    return g_nextDc++;
}
void pf_end_paint(PWnd w, PDC) {
    logf("end-paint %d", w);
}
PDC pf_get_dc(PWnd) {
    return g_nextDc++;
}
void pf_release_dc(PWnd, PDC) {}

int pf_draw_image(PDC, const char* path, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                  int dh) {
    struct stat st;
    if (!path || (!g_noPictureFiles && stat(path, &st) != 0)) return 0;
    const char* base = std::strrchr(path, '/');
    logf("image %s %d %d %d %d -> %d %d %d %d", base ? base + 1 : path, sx, sy, sw, sh, dx, dy, dw,
         dh);
    return 1;
}

void pf_fill_rect(PDC, int x, int y, int w, int h, uint32_t rgb) {
    if (w <= 0 || h <= 0) return;
    logf("fill %d %d %d %d %06x", x, y, w, h, rgb);
}

PFont pf_create_font(int height, int weight, const char* face) {
    logf("font %d %d %d %s", g_nextFont, height, weight, face ? face : "");
    g_fontHeight[g_nextFont] = height < 0 ? -height : height;
    return g_nextFont++;
}
void pf_select_font(PDC, PFont f) {
    logf("select-font %d", f);
    g_selectedFont = f;
}
void pf_delete_font(PFont) {}
void pf_set_text_color(PDC, uint32_t rgb) {
    logf("text-color %06x", rgb);
}
void pf_set_bk_color(PDC, uint32_t rgb) {
    logf("bk-color %06x", rgb);
}
void pf_set_bk_mode(PDC, int mode) {
    logf("bk-mode %d", mode);
}
void pf_text_out(PDC, int x, int y, const char* text) {
    logf("text %d %d %s", x, y, text ? text : "");
}
// No font is drawn here: a character is as wide as the font is high, half
// as wide for ASCII and half-width katakana.
int pf_text_width(PDC, const char* text) {
    if (!text) return 0;
    auto it = g_fontHeight.find(g_selectedFont);
    const int h = it == g_fontHeight.end() ? 16 : it->second;
    int width = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        int n = *p < 0x80 ? 1 : *p < 0xe0 ? 2 : *p < 0xf0 ? 3 : 4;
        const bool half = *p < 0x80 || (n == 3 && p[0] == 0xef &&
                                        ((p[1] == 0xbd && p[2] >= 0xa1) || p[1] == 0xbe));
        width += half ? h / 2 : h;
        while (n-- > 0 && *p) p++;
    }
    return width;
}

void pf_init(int*, char**) {}

// ---- the desktop's part

void headless_on_question(std::function<int(const char*, const char*, int)> f) {
    g_question = std::move(f);
}

bool headless_key_cursor(PWnd w, PRect* r) {
    Window* p = win(w);
    if (!p || !p->hasCursor) return false;
    if (r) *r = p->cursor;
    return true;
}

std::string headless_accessible_name(PWnd w) {
    Window* p = win(w);
    return p ? p->accName : std::string();
}

std::string headless_accessible_description(PWnd w) {
    Window* p = win(w);
    return p ? p->accDesc : std::string();
}

void pf_take_keys(PWnd w) {
    if (Window* p = win(w)) p->keys = true;
}

void pf_set_focus(PWnd w) {
    logf("focus %d", w);
}

void pf_set_key_cursor(PWnd w, const PRect* r) {
    Window* p = win(w);
    if (!p) return;
    p->hasCursor = r != nullptr;
    if (r) p->cursor = *r;
}

void pf_set_shortcut(PWnd w, int id, const char* keys) {
    logf("shortcut %d %d %s", w, id, keys ? keys : "");
}

void pf_set_menu_items(PWnd w, int popupId, const char* const* texts, int count, int firstId) {
    std::string all;
    for (int i = 0; i < count; i++) all += std::string(" [") + (texts[i] ? texts[i] : "") + "]";
    logf("menu-items %d %d %d %d%s", w, popupId, count, firstId, all.c_str());
}

int pf_question_box(PWnd, const char* text, const char* caption, const char* const* buttons,
                    int count) {
    std::string all;
    for (int i = 0; i < count; i++) all += std::string(" [") + (buttons[i] ? buttons[i] : "") + "]";
    logf("question [%s] %s%s", caption ? caption : "", text ? text : "", all.c_str());
    if (count <= 0) return -1;
    const int r = g_question ? g_question(text, caption, count) : (count > 1 ? 1 : 0);
    return r >= 0 && r < count ? r : count - 1;
}

void pf_get_window_place(PWnd w, PRect* r) {
    pf_get_window_rect(w, r);
}

void pf_set_window_place(PWnd w, const PRect* r) {
    Window* p = win(w);
    if (!p || !r) return;
    p->rect = *r;
    logf("place %d %d %d %d %d", w, r->left, r->top, r->right - r->left, r->bottom - r->top);
}

int pf_point_on_screen(int x, int y) {
    return x >= 0 && y >= 0 && x < 1920 && y < 1080 ? 1 : 0;
}

void pf_set_accessible_text(PWnd w, const char* name, const char* description) {
    Window* p = win(w);
    if (!p) return;
    if (name) p->accName = name;
    if (description) p->accDesc = description;
}
