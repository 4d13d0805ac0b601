// Child processes on pipes, read and written without waiting.
#include "platform/process.h"
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a child program through three pipes: a command line is split into words and spawned, and
// from then on the process record holds our pipe ends, the unsent input and the unread output.
// Polling moves data both ways and collects the exit status, and lines are then taken from the
// buffered output. A started child has to be finished by waiting, killing or abandoning it;
// abandoned ones move to a list shared by the whole program, which must be reaped from time to
// time. Once a child has been collected its pid is not signalled again, because the system may
// reuse the number.
extern char** environ;

namespace {

constexpr size_t ERR_TAIL = 4096;

// The -1 left behind makes a second close harmless, and it is what the other functions test to see
// whether a pipe is still open.
void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// drain reads until the pipe reports EAGAIN, so on a blocking descriptor a poll would hang as soon
// as the child fell silent.
void set_nonblocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Writing into a pipe whose reader is gone must not end our program: the
// signal is held back for the write and a pending one is taken away.
ssize_t write_no_sigpipe(int fd, const char* data, size_t n) {
    sigset_t pipeSet, old;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    const ssize_t w = write(fd, data, n);
    // The calls below may change errno, and pf_process_write decides by it whether to retry,
    // postpone or give up.
    const int saved = errno;
    if (w < 0 && saved == EPIPE) {
        const timespec zero = {0, 0};
        while (sigtimedwait(&pipeSet, nullptr, &zero) > 0) {
        }
    }
    // Only after the pending signal has been taken: restoring the mask earlier would deliver it.
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = saved;
    return w;
}

// Reads everything there is now; false at the end of the stream.
bool drain(int fd, std::string& into, size_t keepTail) {
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) {
            into.append(buf, static_cast<size_t>(n));
            // A keepTail of 0 means no limit. With 4096, 4000 bytes held and 200 more read make
            // 4200, so the oldest 104 go.
            if (keepTail && into.size() > keepTail) into.erase(0, into.size() - keepTail);
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        // An empty pipe is not the end of the stream; any other read error is treated as one.
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

void reap_now(PProcess& p, int options) {
    if (p.pid <= 0 || p.exited) return;
    int st = 0;
    const pid_t r = waitpid(p.pid, &st, options);
    if (r == p.pid) {
        p.exited = true;
        p.status = st;
    } else if (r < 0 && errno == ECHILD) {
        // The child was already collected elsewhere, so no status can be had; marking it exited
        // keeps callers from waiting for it for ever.
        p.exited = true;
    }
}

struct Abandoned {
    pid_t pid;
    long long deadline;
};
std::vector<Abandoned>& abandoned() {
    static std::vector<Abandoned> list;
    return list;
}

} // namespace

long long pf_now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

int pf_split_command(const char* line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    const char* s = line ? line : "";
    std::string word;
    // inWord is kept apart from word so that an empty pair of quotes still counts: a "" b gives
    // three words, the middle one empty.
    bool inWord = false, quoted = false;
    for (; *s; s++) {
        const char ch = *s;
        if (quoted) {
            if (ch == '"') {
                quoted = false;
            } else if (ch == '\\' && s[1] && std::strchr("\"`$\\", s[1])) {
                word += *++s;
            } else {
                word += ch;
            }
        } else if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (ch == '"') {
            // A quote does not part words: ab"c d"e is the single word abc de.
            quoted = inWord = true;
        } else if (ch == '%' && s[1] == '%') {
            word += *++s;
            inWord = true;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted) {
        error = "コマンドラインの \" が閉じていません。";
        words.clear();
        return 0;
    }
    if (inWord) words.push_back(word);
    if (words.empty()) {
        error = "コマンドラインが空です。";
        return 0;
    }
    return 1;
}

int pf_process_start(PProcess& p, const char* commandLine, std::string& error) {
    // The old record is dropped without closing or ending anything, so p must not hold a running
    // child or open pipes here.
    p = PProcess();
    std::vector<std::string> words;
    if (!pf_split_command(commandLine, words, error)) return 0;
    std::vector<char*> argv;
    // These point into the strings of words, which must stay unchanged until the spawn calls are
    // done.
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);

    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    // Close-on-exec keeps our ends out of other children; a stray copy of a write end would hold
    // back the end of the stream.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        for (int* fds : {in, out, err}) close_fd(fds[0]), close_fd(fds[1]);
        return 0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A group of its own: ending the engine ends whatever it started, and a
    // Ctrl+C meant for our program does not reach it.  It starts with the
    // default signal handling whatever ours is.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    // Group 0 gives the child a group numbered like its own pid, which the kill calls with a
    // negative pid rely on.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF |
                                        POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    int r = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    // Debian installs games (GNU Go among them) in /usr/games, which is often
    // not on PATH: a bare program name not found on PATH is looked for there.
    if (r == ENOENT && words[0].find('/') == std::string::npos) {
        const std::string games = "/usr/games/" + words[0];
        if (access(games.c_str(), X_OK) == 0)
            r = posix_spawn(&pid, games.c_str(), &actions, &attr, argv.data(), environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // Our copies of the child's ends must go, or reading its output would never reach an end and
    // writing to a dead child would not fail.
    close_fd(in[0]);
    close_fd(out[1]);
    close_fd(err[1]);
    if (r != 0) {
        error = std::strerror(r);
        close_fd(in[1]);
        close_fd(out[0]);
        close_fd(err[0]);
        return 0;
    }
    p.pid = pid;
    p.in = in[1];
    p.out = out[0];
    p.err = err[0];
    set_nonblocking(p.in);
    set_nonblocking(p.out);
    set_nonblocking(p.err);
    return 1;
}

int pf_process_write(PProcess& p, const std::string& text) {
    if (p.in < 0) return 0;
    // New text joins the back of the queue and sending starts at the front, so order survives
    // partial writes. An empty text just flushes.
    p.pending += text;
    while (!p.pending.empty()) {
        const ssize_t w = write_no_sigpipe(p.in, p.pending.data(), p.pending.size());
        if (w > 0) {
            p.pending.erase(0, static_cast<size_t>(w));
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return 1; // the rest goes at the next poll
        } else {
            close_fd(p.in);
            p.pending.clear();
            return 0;
        }
    }
    return 1;
}

void pf_process_poll(PProcess& p) {
    if (p.in >= 0 && !p.pending.empty()) pf_process_write(p, "");
    if (p.out >= 0 && !drain(p.out, p.outBuf, 0)) {
        close_fd(p.out);
        p.outEnd = true;
    }
    if (p.err >= 0 && !drain(p.err, p.errTail, ERR_TAIL)) close_fd(p.err);
    reap_now(p, WNOHANG);
    // A child that has exited wrote all it will write; take the rest.
    if (p.exited && p.out >= 0) {
        drain(p.out, p.outBuf, 0);
        // Closed whatever drain returned: a process started by the child may still hold the other
        // end open.
        close_fd(p.out);
        p.outEnd = true;
    }
    if (p.exited && p.err >= 0) {
        drain(p.err, p.errTail, ERR_TAIL);
        close_fd(p.err);
    }
}

bool pf_process_read_line(PProcess& p, std::string& line) {
    const size_t nl = p.outBuf.find('\n');
    if (nl == std::string::npos) {
        if (!p.outEnd || p.outBuf.empty()) return false;
        // The swap leaves the caller's old text in outBuf, hence the clear.
        line.swap(p.outBuf);
        p.outBuf.clear();
    } else {
        line.assign(p.outBuf, 0, nl);
        p.outBuf.erase(0, nl + 1);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool pf_process_ended(const PProcess& p) {
    // True does not mean that outBuf is empty; lines may still be left to take.
    return p.pid <= 0 || p.exited || p.outEnd;
}

std::string pf_process_error_lines(const PProcess& p, int count) {
    size_t end = p.errTail.size();
    while (end > 0 && (p.errTail[end - 1] == '\n' || p.errTail[end - 1] == '\r')) end--;
    size_t start = end;
    // Walks back to the count-th line break: for "a\nb\nc\n" and 2, the trimmed end is 5 and start
    // stops at 2, giving "b\nc".
    for (int n = 0; start > 0; start--) {
        if (p.errTail[start - 1] == '\n' && ++n == count) break;
    }
    return p.errTail.substr(start, end - start);
}

std::string pf_process_exit_text(const PProcess& p) {
    if (!p.exited) return "";
    if (WIFSIGNALED(p.status)) return "シグナル " + std::to_string(WTERMSIG(p.status));
    if (WIFEXITED(p.status)) return "終了コード " + std::to_string(WEXITSTATUS(p.status));
    return "";
}

int pf_process_wait(PProcess& p, int ms) {
    // The end of its input tells many programs to finish; unsent text is discarded. Polling in the
    // loop keeps emptying the output, so a child stuck on a full pipe can get on and exit.
    close_fd(p.in);
    p.pending.clear();
    const long long until = pf_now_ms() + ms;
    for (;;) {
        pf_process_poll(p);
        if (p.exited || p.pid <= 0) return 1;
        if (pf_now_ms() >= until) return 0;
        usleep(2000);
    }
}

void pf_process_kill(PProcess& p) {
    if (p.pid > 0 && !p.exited) {
        // SIGKILL cannot be caught or ignored, which is why the wait without a time limit can
        // follow.
        kill(-p.pid, SIGKILL);
        reap_now(p, 0);
    }
    close_fd(p.in);
    close_fd(p.out);
    close_fd(p.err);
}

void pf_process_abandon(PProcess& p, int graceMs) {
    close_fd(p.in);
    close_fd(p.out);
    close_fd(p.err);
    reap_now(p, WNOHANG);
    // From here on only the list knows the pid, since the record is reset next.
    if (p.pid > 0 && !p.exited) abandoned().push_back({p.pid, pf_now_ms() + graceMs});
    p = PProcess();
}

void pf_process_reap(int waitMs) {
    std::vector<Abandoned>& list = abandoned();
    const long long until = pf_now_ms() + waitMs;
    for (;;) {
        const long long now = pf_now_ms();
        for (size_t i = 0; i < list.size();) {
            int st = 0;
            const pid_t r = waitpid(list[i].pid, &st, WNOHANG);
            // At exit the wait is the grace of every child.
            const bool past = waitMs > 0 ? now >= until : now >= list[i].deadline;
            if (r == 0 && past) {
                kill(-list[i].pid, SIGKILL);
                waitpid(list[i].pid, &st, 0);
            } else if (r == 0) {
                i++;
                continue;
            }
            // Reached when the child was collected, killed or is no longer ours to wait for. The
            // next entry slides into place i, so i stays.
            list.erase(list.begin() + static_cast<long>(i));
        }
        if (list.empty() || pf_now_ms() >= until) return;
        usleep(2000);
    }
}

int pf_process_abandoned_count() {
    return static_cast<int>(abandoned().size());
}
