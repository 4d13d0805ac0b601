// GTP over the pipes of a child process.
#include "game/gtp_client.h"
#include <cctype>
#include <cstdlib>
#include <unistd.h>

namespace {

// The engine's last words, for a message.
std::string last_words(const GtpClient& g) {
    const std::string err = pf_process_error_lines(g.proc, 6);
    return err.empty() ? "（標準エラー出力はありません）" : err;
}

void fail(GtpClient& g, const std::string& why) {
    // The first reason stands: an exit noticed after a bad line does not replace the message about
    // that line. Once it is set, gtp_running is false and the client neither sends nor reads.
    if (g.failure.empty()) g.failure = why;
}

// One line of output.  An answer is "=id text" or "?id text", its further
// lines follow, an empty line ends it; empty lines between answers are
// nothing.
void take_line(GtpClient& g, const std::string& line) {
    // No answer is open while lines is empty, so this line must be blank or begin one.
    if (g.lines.empty()) {
        if (line.empty() || line.find_first_not_of(" \t") == std::string::npos) return;
        if (line[0] != '=' && line[0] != '?') {
            fail(g, "GTP の答えではない出力がありました:\n「" + line.substr(0, 200) + "」");
            return;
        }
        size_t i = 1;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) i++;
        // "=12 D4" leaves i at 3 and gives id 12; "= D4" leaves i at 1 and gives -1, which is
        // taken as the answer to the oldest command.
        const int id = i > 1 ? std::atoi(line.substr(1, i - 1).c_str()) : -1;
        if (g.waiting.empty() || (id != -1 && id != g.waiting.front())) {
            fail(g, "送っていないコマンドへの答えがありました:\n「" + line.substr(0, 200) + "」");
            return;
        }
        if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            fail(g, "GTP の答えではない出力がありました:\n「" + line.substr(0, 200) + "」");
            return;
        }
        g.lines.push_back(line);
        return;
    }
    // Inside an answer even a line starting with "=" is more of its text; only an empty line
    // closes it.
    if (!line.empty()) {
        g.lines.push_back(line);
        return;
    }
    GtpAnswer a;
    // The id comes from the queue, so an answer written without one still gets the id of its
    // command.
    a.id = g.waiting.front();
    a.ok = g.lines[0][0] == '=';
    size_t i = 1;
    while (i < g.lines[0].size() && std::isdigit(static_cast<unsigned char>(g.lines[0][i]))) i++;
    while (i < g.lines[0].size() && (g.lines[0][i] == ' ' || g.lines[0][i] == '\t')) i++;
    a.text = g.lines[0].substr(i);
    for (size_t k = 1; k < g.lines.size(); k++) a.text += "\n" + g.lines[k];
    while (!a.text.empty() && (a.text.back() == ' ' || a.text.back() == '\t')) a.text.pop_back();
    g.lines.clear();
    g.answers.push_back(a);
    g.waiting.pop_front();
    // The next command's wait counts from here, not from when it was sent: the engine was busy
    // with this one until now.
    g.waitingSince = pf_now_ms();
}

} // namespace

int gtp_start(GtpClient& g, const char* commandLine) {
    g = GtpClient();
    g.commandLine = commandLine ? commandLine : "";
    std::string why;
    if (!pf_process_start(g.proc, g.commandLine.c_str(), why)) {
        g.failure = "起動できません: " + why + "\nコマンドライン: " + g.commandLine;
        return 0;
    }
    return 1;
}

bool gtp_running(const GtpClient& g) {
    return g.proc.pid > 0 && g.failure.empty();
}

int gtp_send(GtpClient& g, const std::string& command) {
    if (!gtp_running(g)) return 0;
    // Ids start at 1, which leaves 0 free to mean failure.
    const int id = g.nextId++;
    // With older commands still waiting, the time belongs to the oldest and must not be restarted.
    if (g.waiting.empty()) g.waitingSince = pf_now_ms();
    g.waiting.push_back(id);
    if (!pf_process_write(g.proc, std::to_string(id) + " " + command + "\n")) {
        // Reading first lets a more exact reason found in the output win over the general one
        // below.
        gtp_poll(g);
        fail(g, "コマンドを受け取らずに終了しました。\n" + last_words(g));
        return 0;
    }
    return id;
}

int gtp_poll(GtpClient& g) {
    if (!gtp_running(g)) return 0;
    pf_process_poll(g.proc);
    std::string line;
    while (g.failure.empty() && pf_process_read_line(g.proc, line)) take_line(g, line);
    // Checked after the lines are read, so answers written before the exit are already queued, and
    // gtp_take still hands them out.
    if (g.failure.empty() && pf_process_ended(g.proc)) {
        // A last answer may end with the output instead of its empty line.
        if (!g.lines.empty()) take_line(g, "");
        // Its exit code, when it comes at once.
        pf_process_wait(g.proc, 50);
        const std::string how = pf_process_exit_text(g.proc);
        fail(g, "終了しました" + (how.empty() ? std::string() : "（" + how + "）") +
                    "。\n標準エラー出力の最後:\n" + last_words(g));
    }
    return g.failure.empty() ? 1 : 0;
}

bool gtp_take(GtpClient& g, GtpAnswer& a) {
    if (g.answers.empty()) return false;
    a = g.answers.front();
    g.answers.pop_front();
    return true;
}

long long gtp_waited_ms(const GtpClient& g) {
    return g.waiting.empty() ? 0 : pf_now_ms() - g.waitingSince;
}

int gtp_ask(GtpClient& g, const std::string& command, std::string& answer, int timeoutMs) {
    const int id = gtp_send(g, command);
    const long long until = pf_now_ms() + timeoutMs;
    while (id != 0) {
        if (!gtp_poll(g)) break;
        for (GtpAnswer& a : g.answers) {
            if (a.id != id) continue;
            answer = a.text;
            const int ok = a.ok;
            // Answers to earlier commands go too, so a caller that collects with gtp_take should
            // not mix in this call.
            g.answers.clear();
            return ok;
        }
        if (pf_now_ms() >= until) {
            // Rounded up to whole seconds: 1500 ms is told as 2. The failure is lasting, so the
            // client takes no further commands.
            fail(g, std::to_string((timeoutMs + 999) / 1000) + " 秒待っても答えがありません。");
            break;
        }
        usleep(2000);
    }
    answer = g.failure;
    return -1;
}

void gtp_quit(GtpClient& g) {
    if (g.proc.pid <= 0) return;
    // Written without an id and not queued in waiting, as its answer is not read.
    if (gtp_running(g)) pf_process_write(g.proc, "quit\n");
    // The engine may still be thinking about a move nobody wants.
    pf_process_abandon(g.proc, 2000);
    g.waiting.clear();
    g.answers.clear();
}

void gtp_kill(GtpClient& g) {
    pf_process_kill(g.proc);
    // With the process record reset, a later gtp_quit returns at once.
    g.proc = PProcess();
    g.waiting.clear();
    g.answers.clear();
}
