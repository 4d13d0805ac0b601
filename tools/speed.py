#!/usr/bin/env python3
"""Time per move of igo-gtp and of GNU Go on the same positions.

igo-gtp plays whole games against itself at each chosen level (genmove for
both colours, from an empty board, until two passes in a row or the move
limit).  GNU Go follows every move, and at every position before a move it
is asked for its own choice with reg_genmove, which generates a move as
genmove does but plays nothing.  Both answers are timed by the wall clock
of the GTP round trip (a pipe's latency is some microseconds).

Printed per board size and igo level: the number of positions, the median
and the maximum time per move of each engine, and GNU Go's median over
igo's (the factor by which igo is faster) and the same for the maximum.

    tools/speed.py --igo build/igo-gtp --gnugo-level 10 --sizes 9,13,19 --levels 1,2,3

Pin both engines to one core that nothing else uses (--cpu N runs them under
taskset), or the figures of a shared machine move by a factor of two.
"""

import argparse
import importlib.util
import os
import shlex
import shutil
import statistics
import sys
import time

_here = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("referee", os.path.join(_here, "referee.py"))
referee = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(referee)
Engine, EngineError = referee.Engine, referee.EngineError


def timed(engine, command):
    t0 = time.perf_counter()
    answer = engine.must(command)
    return answer, time.perf_counter() - t0


def play_game(igo, gnugo, size, level, max_moves, seed):
    """One game of igo against itself; returns (igo times, GNU Go times)."""
    for e in (igo, gnugo):
        e.must("boardsize %d" % size)
        e.must("clear_board")
        e.must("komi 5.5")
    igo.must("igo_level black %d" % level)
    igo.must("igo_level white %d" % level)
    igo.must("set_random_seed %d" % seed)
    igo_times, gnugo_times = [], []
    passes = 0
    colour = "black"
    for _ in range(max_moves):
        _, t = timed(gnugo, "reg_genmove " + colour)
        gnugo_times.append(t)
        vertex, t = timed(igo, "genmove " + colour)
        igo_times.append(t)
        vertex = vertex.strip().upper()
        if vertex == "RESIGN":
            break
        ok, text = gnugo.send("play %s %s" % (colour, vertex))
        if not ok:
            raise EngineError("GNU Go refused %s %s: %s" % (colour, vertex, text))
        passes = passes + 1 if vertex == "PASS" else 0
        if passes == 2:
            break
        colour = "white" if colour == "black" else "black"
    return igo_times, gnugo_times


def ms(seconds):
    return "%9.2f" % (seconds * 1000.0)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--igo", default="build/igo-gtp", help="the igo-gtp command")
    p.add_argument("--gnugo", default="gnugo", help="the GNU Go program")
    p.add_argument("--gnugo-level", type=int, default=10)
    p.add_argument("--sizes", default="9,13,19")
    p.add_argument("--levels", default="1,2,3", help="igo levels (1 to 3)")
    p.add_argument("--games", type=int, default=1, help="games per size and level")
    p.add_argument("--moves", type=int, default=400, help="move limit of a game")
    p.add_argument("--seed", type=int, default=1, help="igo's random state at game start")
    p.add_argument("--cpu", help="run both engines under taskset -c CPU")
    args = p.parse_args()

    if shutil.which(args.gnugo) is None and os.path.exists("/usr/games/" + args.gnugo):
        args.gnugo = "/usr/games/" + args.gnugo  # Debian's place, not always on PATH
    pin = "taskset -c %s " % args.cpu if args.cpu else ""
    igo = Engine("igo", pin + args.igo)
    gnugo = Engine(
        "GNU Go",
        pin + "%s --mode gtp --level %d" % (shlex.quote(args.gnugo), args.gnugo_level),
    )
    print("GNU Go level %d; times per move in ms" % args.gnugo_level)
    print(
        "%5s %5s %6s | %9s %9s | %9s %9s | %8s %8s"
        % ("size", "level", "moves", "igo med", "igo max", "gnugo med", "gnugo max",
           "x med", "x max")
    )
    worst = 0.0
    try:
        for size in [int(s) for s in args.sizes.split(",")]:
            for level in [int(v) for v in args.levels.split(",")]:
                it, gt = [], []
                for g in range(args.games):
                    a, b = play_game(igo, gnugo, size, level, args.moves, args.seed + g)
                    it += a
                    gt += b
                im, ix = statistics.median(it), max(it)
                gm, gx = statistics.median(gt), max(gt)
                worst = max(worst, ix)
                print(
                    "%5d %5d %6d | %s %s | %s %s | %8.1f %8.1f"
                    % (size, level, len(it), ms(im), ms(ix), ms(gm), ms(gx), gm / im, gx / ix),
                    flush=True,
                )
    except EngineError as e:
        print(e, file=sys.stderr)
        return 1
    finally:
        igo.close()
        gnugo.close()
    print("slowest igo move: %.2f ms" % (worst * 1000.0))
    return 0


if __name__ == "__main__":
    sys.exit(main())
