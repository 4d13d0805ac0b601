// Speaking GTP to an engine in its own process without waiting for it:
// commands go out at once, answers are picked up by gtp_poll when they have
// come.  For a short question outside a game (trying an engine, asking for
// its dead stones) gtp_ask waits, within a time limit.
#pragma once
#include "platform/process.h"
#include <deque>
#include <string>
#include <vector>

struct GtpAnswer {
    int id = 0;
    int ok = 0;       // 1 for "=", 0 for "?"
    std::string text; // without "=id " or "?id "; the lines of a long answer joined by '\n'
};

struct GtpClient {
    PProcess proc;
    std::string commandLine;
    int nextId = 1;
    std::deque<int> waiting;        // ids sent and not answered, oldest first
    long long waitingSince = 0;     // when the oldest of them became the oldest
    std::vector<std::string> lines; // the answer being read
    std::deque<GtpAnswer> answers;  // answers read and not yet taken
    std::string failure;            // why the engine cannot go on; "" while it can
};

// Starts the engine.  0 when it cannot be started (failure says why, with
// the command line).
int gtp_start(GtpClient& g, const char* commandLine);
// Started and not failed.
bool gtp_running(const GtpClient& g);
// Sends one command; its id, or 0 when the engine has failed.
int gtp_send(GtpClient& g, const std::string& command);
// Reads what the engine has written.  0 once it has failed: it exited or
// closed its output (the message holds its last lines of standard error),
// or wrote something that is not a GTP answer to the commands sent.
int gtp_poll(GtpClient& g);
// The next answer read, in the order of the commands.
bool gtp_take(GtpClient& g, GtpAnswer& a);
// How long the oldest unanswered command has waited; 0 when none waits.
long long gtp_waited_ms(const GtpClient& g);
// Sends the command and waits up to timeoutMs for its answer: 1 for "=",
// 0 for "?" (answer holds the text of either), -1 when the engine failed
// or did not answer in time (failure says which).
int gtp_ask(GtpClient& g, const std::string& command, std::string& answer, int timeoutMs);
// "quit"; the process is left a moment to end and then waited for (without
// blocking: pf_process_reap).
void gtp_quit(GtpClient& g);
// Ends the engine at once.
void gtp_kill(GtpClient& g);
