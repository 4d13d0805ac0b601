#!/usr/bin/env python3
"""A small GTP engine for the tests of engines as players, with faults to
order.  It keeps the points played (captures are not followed) and answers
genmove with the first free point of --moves, else the first free point from
A1 on, else pass.

  --log FILE        every command received, one a line
  --die-after N     exits (code 3, a line on stderr) a moment after its N-th move
  --occupied N      its N-th move is a point already played
  --garbage N       its N-th move is answered by a line that is not GTP
  --silent N        never answers its N-th genmove
  --slow N:S        waits S seconds before answering its N-th genmove
  --resign N        resigns as its N-th move
  --pass-from N     passes from its N-th move on
  --no-undo         answers undo with ?
  --no-handicap     does not know set_free_handicap
  --refuse-play N   answers ? to the N-th play command
  --protocol V      answers protocol_version with V
"""
import argparse
import sys
import time

p = argparse.ArgumentParser()
p.add_argument("--log")
p.add_argument("--moves", default="")
for name in ("die-after", "occupied", "garbage", "silent", "resign", "pass-from",
             "refuse-play"):
    p.add_argument("--" + name, type=int, default=0)
p.add_argument("--slow", default="")
p.add_argument("--no-undo", action="store_true")
p.add_argument("--no-handicap", action="store_true")
p.add_argument("--protocol", default="2")
a = p.parse_args()

COLUMNS = "ABCDEFGHJKLMNOPQRSTUVWXYZ"
size = 19
history = []  # (colour, vertex), vertex None for a pass
moves = [m.strip().upper() for m in a.moves.split(",") if m.strip()]
generated = 0
plays = 0
slow_n, slow_s = (int(a.slow.split(":")[0]), float(a.slow.split(":")[1])) if a.slow else (0, 0)
log = open(a.log, "a") if a.log else None


def occupied():
    return {v for _, v in history if v}


def out(text):
    sys.stdout.write(text)
    sys.stdout.flush()


for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    if log:
        log.write(line + "\n")
        log.flush()
    parts = line.split()
    cid = ""
    if parts[0].isdigit():
        cid = parts.pop(0)
    cmd, args = parts[0], parts[1:]
    ok = lambda text="": out("=%s %s\n\n" % (cid, text))
    err = lambda text: out("?%s %s\n\n" % (cid, text))
    if cmd == "protocol_version":
        ok(a.protocol)
    elif cmd == "name":
        ok("Fake")
    elif cmd == "version":
        ok("0.1")
    elif cmd == "boardsize":
        size = int(args[0])
        history = []
        ok()
    elif cmd == "clear_board":
        history = []
        ok()
    elif cmd == "komi":
        ok()
    elif cmd == "set_free_handicap" and not a.no_handicap:
        for v in args:
            history.append(("black", v.upper()))
        ok()
    elif cmd == "play":
        plays += 1
        if plays == a.refuse_play:
            err("illegal move")
            continue
        v = args[1].upper()
        history.append((args[0].lower(), None if v == "PASS" else v))
        ok()
    elif cmd == "undo":
        if a.no_undo or not history:
            err("cannot undo")
        else:
            history.pop()
            ok()
    elif cmd == "genmove":
        generated += 1
        n = generated
        if n == a.silent:
            continue
        if n == slow_n:
            time.sleep(slow_s)
        if n == a.garbage:
            out("this is not an answer\n\n")
            continue
        if n == a.resign:
            ok("resign")
            continue
        taken = occupied()
        if n == a.occupied and taken:
            ok(sorted(taken)[0])
            continue
        if a.pass_from and n >= a.pass_from:
            v = None
        else:
            free = [m for m in moves if m not in taken]
            if not free:
                free = [COLUMNS[x] + str(y) for y in range(1, size + 1) for x in range(size)
                        if COLUMNS[x] + str(y) not in taken]
            v = free[0] if free else None
        history.append((args[0].lower(), v))
        ok(v or "pass")
        if n == a.die_after:
            # Late enough that the move is read first.
            time.sleep(0.3)
            sys.stderr.write("fake: giving up after move %d\n" % n)
            sys.stderr.flush()
            sys.exit(3)
    elif cmd == "quit":
        ok()
        break
    else:
        err("unknown command")
