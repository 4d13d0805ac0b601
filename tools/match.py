#!/usr/bin/env python3
"""A match of igo-gtp against another engine (GNU Go level 1 by default).

For every level, board size and seed, two games are played through
tools/referee.py, igo-gtp black in one and white in the other, with the
boards compared after every move.  Each game is scored by the opponent's
final_score at its end (GNU Go lifts the stones it holds dead), and the
table gives igo-gtp's wins and its average margin (positive when igo-gtp is
ahead) per level, size and colour.

  tools/match.py --igo build/igo-gtp --games 4            # 4 seeds: 8 games per size and level
  tools/match.py --igo build/igo-gtp --levels 2 --sizes 9 --games 10 --jobs 4

The figures describe the computer players' strength; they are no target.
Exit status 1 when a game ended in a disagreement or an engine error.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def default_gnugo():
    path = shutil.which("gnugo") or ("/usr/games/gnugo" if os.path.exists("/usr/games/gnugo")
                                     else "gnugo")
    return path + " --mode gtp --level 1"


def play(args, level, size, seed, igo_black):
    """One game; returns (level, size, colour, margin for igo or None, moves, text)."""
    igo = args.igo
    black, white = (igo, args.opponent) if igo_black else (args.opponent, igo)
    command = [sys.executable, os.path.join(HERE, "referee.py"), "--quiet",
               "--black", black, "--white", white, "--size", str(size),
               "--komi", str(args.komi), "--max-moves", "500", "--seed", str(seed),
               "--seed-both", "--legal-sample", str(args.legal_sample),
               "--setup", "igo_level b %d" % level, "--setup", "igo_level w %d" % level]
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    colour = "black" if igo_black else "white"
    opponent_label = "white" if igo_black else "black"
    moves = None
    m = re.search(r"^game over after (\d+) moves", run.stdout, re.M)
    if m:
        moves = int(m.group(1))
    margin = None
    m = re.search(r"^final_score %s \([^)]*\): (\S+)" % opponent_label, run.stdout, re.M)
    if run.returncode == 0 and m:
        result = m.group(1).upper()
        if result == "0":
            margin = 0.0
        else:
            winner, points = result.split("+")
            value = float(points)
            margin = value if (winner == "B") == igo_black else -value
    return level, size, colour, margin, moves, run.stdout


def main():
    p = argparse.ArgumentParser(description=__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--igo", required=True, help="the igo-gtp command")
    p.add_argument("--opponent", default=default_gnugo(),
                   help="the other engine's command (default: GNU Go at level 1)")
    p.add_argument("--levels", type=int, nargs="+", default=[1, 2, 3], choices=(1, 2, 3))
    p.add_argument("--sizes", type=int, nargs="+", default=[9, 13, 19], choices=(9, 13, 19))
    p.add_argument("--games", type=int, default=3,
                   help="seeds per level and size; each seed is played with both colours")
    p.add_argument("--komi", type=float, default=5.5)
    p.add_argument("--legal-sample", default="10")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    p.add_argument("--log", help="a folder for every game's referee output")
    args = p.parse_args()

    tasks = [(level, size, seed, igo_black) for level in args.levels for size in args.sizes
             for seed in range(1, args.games + 1) for igo_black in (True, False)]
    results = []
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for r in pool.map(lambda t: play(args, *t), tasks):
            level, size, colour, margin, moves, text = r
            if args.log:
                os.makedirs(args.log, exist_ok=True)
                name = "level%d-%d-%s-%d.txt" % (level, size, colour, len(results))
                with open(os.path.join(args.log, name), "w") as f:
                    f.write(text)
            if margin is None:
                failed += 1
                print("FAILED: level %d, %d lines, igo %s\n%s" % (level, size, colour,
                                                                  text[-2000:]))
            results.append(r)

    print("%-6s %-5s %-6s %5s %5s %9s %9s" % ("level", "size", "igo", "games", "wins",
                                             "avg score", "avg moves"))
    for level in args.levels:
        for size in args.sizes:
            for colour in ("black", "white", "both"):
                rows = [r for r in results if r[0] == level and r[1] == size and
                        (colour == "both" or r[2] == colour) and r[3] is not None]
                if not rows:
                    continue
                wins = sum(1 for r in rows if r[3] > 0)
                score = sum(r[3] for r in rows) / len(rows)
                moves = sum(r[4] for r in rows) / len(rows)
                print("%-6d %-5d %-6s %5d %5d %+9.1f %9.0f" % (level, size, colour, len(rows),
                                                              wins, score, moves))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
