// Programs run beside ours (GTP engines): a child process with its standard
// input, output and error on pipes.  Nothing here waits for the child unless
// asked to with a time limit: output is read by polling, from the window's
// tick or from a tool's loop, so the window never stops while a child works.
// Plain POSIX, the same for both backends.
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// Splits a command line into words the way a desktop entry's Exec line is
// split: words part at blanks, a word may be quoted in double quotes, and
// inside them \" \` \$ \\ stand for the character; "%%" is a "%".  No shell
// is involved: nothing else is special.  0 and a message when a quote is not
// closed or the line holds no word.
int pf_split_command(const char* line, std::vector<std::string>& words, std::string& error);

struct PProcess {
    pid_t pid = -1;
    int in = -1, out = -1, err = -1; // our ends of the pipes; -1 once closed
    std::string pending;             // input not yet taken by the pipe
    std::string outBuf;              // output read, not yet taken as lines
    std::string errTail;             // the last few kilobytes of standard error
    bool outEnd = false;             // standard output has ended
    bool exited = false;             // waited for; status holds how it ended
    int status = 0;
};

// Starts the command line (pf_split_command; the program is looked up in
// PATH) in a process group of its own.  0 and the system's reason in error
// when it cannot be started.
int pf_process_start(PProcess& p, const char* commandLine, std::string& error);
// Queues text for the child's input and sends what the pipe takes now.
// 0 when the child no longer reads its input.
int pf_process_write(PProcess& p, const std::string& text);
// Reads what the child has written so far, sends pending input and notices
// its exit.  Never waits.
void pf_process_poll(PProcess& p);
// Takes one whole line of output (without its end of line; a "\r" before it
// is dropped too).  At the end of output the last unended line counts.
bool pf_process_read_line(PProcess& p, std::string& line);
// The child is gone or has closed its output.
bool pf_process_ended(const PProcess& p);
// The last lines of standard error, at most count of them.
std::string pf_process_error_lines(const PProcess& p, int count);
// How the child ended ("終了コード 1", "シグナル 11"), "" while it runs.
std::string pf_process_exit_text(const PProcess& p);
// Closes our end of its input, then waits up to ms milliseconds for the
// child to exit; 1 when it has.
int pf_process_wait(PProcess& p, int ms);
// Ends the child's process group at once and waits for the child.
void pf_process_kill(PProcess& p);
// Lets the child finish on its own: closes its input and our ends; a child
// still running after graceMs is ended.  The process record can be reused at
// once; pf_process_reap waits for such children without blocking.
void pf_process_abandon(PProcess& p, int graceMs);
// Waits for abandoned children that have exited, ends those past their
// grace; with waitMs > 0 it waits up to that long for all of them first (at
// program exit).
void pf_process_reap(int waitMs = 0);
int pf_process_abandoned_count();

// Milliseconds of a monotonic clock.
long long pf_now_ms();
