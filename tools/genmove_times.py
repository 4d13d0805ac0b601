#!/usr/bin/env python3
"""Time per genmove over whole games of igo-gtp against itself.

For each level, igo-gtp plays both colours of a game per seed (the seed sets
its random state) to two passes or move 500, and every genmove is timed from
the command written to the answer read.  Prints per level the number of
moves, the median, the 90th percentile and the longest time, with the game
and move of the longest.  Pin the engine to one core that nothing else uses
(see the README on benchmarks):

  tools/genmove_times.py --igo "taskset -c 3 build/igo-gtp" --size 19 --games 5
"""

import argparse
import shlex
import subprocess
import sys
import time


def answer(proc, command):
    proc.stdin.write(command + "\n")
    proc.stdin.flush()
    lines = []
    while True:
        line = proc.stdout.readline()
        if line == "":
            raise RuntimeError("igo-gtp ended at '%s'" % command)
        line = line.rstrip("\n")
        if line == "" and lines:
            break
        if line:
            lines.append(line)
    if not lines[0].startswith("="):
        raise RuntimeError("'%s' failed: %s" % (command, lines[0]))
    return lines[0][1:].strip()


def game(command, size, level, seed):
    """[(seconds, move number)] for every genmove of one game."""
    proc = subprocess.Popen(shlex.split(command), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True)
    try:
        for c in ("boardsize %d" % size, "clear_board", "komi 5.5", "set_random_seed %d" % seed,
                  "igo_level b %d" % level, "igo_level w %d" % level):
            answer(proc, c)
        times, passes, colour = [], 0, "b"
        for number in range(1, 501):
            start = time.perf_counter()
            move = answer(proc, "genmove " + colour)
            times.append((time.perf_counter() - start, number))
            passes = passes + 1 if move.lower() == "pass" else 0
            if passes == 2:
                break
            colour = "w" if colour == "b" else "b"
        answer(proc, "quit")
        return times
    finally:
        proc.stdin.close()
        proc.wait()


def main():
    p = argparse.ArgumentParser(description=__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--igo", required=True, help="the igo-gtp command, e.g. 'taskset -c 3 igo-gtp'")
    p.add_argument("--size", type=int, default=19, choices=(9, 13, 19))
    p.add_argument("--levels", type=int, nargs="+", default=[1, 2, 3], choices=(1, 2, 3))
    p.add_argument("--games", type=int, default=5, help="games (seeds 1..N) per level")
    args = p.parse_args()
    print("%d lines, %d games per level" % (args.size, args.games))
    print("%-6s %6s %10s %10s %10s  %s" % ("level", "moves", "median ms", "p90 ms", "max ms",
                                          "longest at"))
    for level in args.levels:
        all_times = []
        for seed in range(1, args.games + 1):
            all_times += [(t, n, seed) for t, n in game(args.igo, args.size, level, seed)]
        all_times.sort()
        n = len(all_times)
        median = (all_times[(n - 1) // 2][0] + all_times[n // 2][0]) / 2
        p90 = all_times[min(n - 1, (9 * n) // 10)][0]
        t, number, seed = all_times[-1]
        print("%-6d %6d %10.2f %10.2f %10.2f  seed %d, move %d" % (
            level, n, median * 1000, p90 * 1000, t * 1000, seed, number))
    return 0


if __name__ == "__main__":
    sys.exit(main())
