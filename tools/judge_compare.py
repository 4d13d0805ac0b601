#!/usr/bin/env python3
"""The program's end-of-game count beside GNU Go's.

Games of the three characters against each other (igo-gtp playing both
colours with genmove, seeded) are played to two passes; each final position
is given to GNU Go.  Then, on every final position:

  - the dead stones of igo-gtp's own judgement are compared with GNU Go's
    final_status_list dead;
  - igo-gtp's final_score is compared with GNU Go's, first unmarked, then
    after igo_mark_dead has marked GNU Go's dead stones.

A marked position is "clear" when every empty point, with the marked stones
lifted, lies in a region bordered by one colour only, or in a region bordered
by both colours and is dame by igo-gtp's final_status_list.  Where the
position is clear and GNU Go's own lists count it by the same regions (its
dead stones' points and each one-colour region its territory, the regions
bordered by both dame), the two final scores must be equal: any other answer
fails.  GNU Go leaves some points of one-colour regions out of its territory
(beside its dead stones, or points it holds must be filled): those positions
are counted and shown, not failed.

Prints the figures, then examples of each kind of disagreement.
Exit status: 0 when those positions agreed, 1 otherwise, 2 on bad use.
"""

import argparse
import shlex
import subprocess
import sys

LETTERS = "ABCDEFGHJKLMNOPQRST"


class Engine:
    def __init__(self, command):
        self.proc = subprocess.Popen(shlex.split(command), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, encoding="utf-8", errors="replace")

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise RuntimeError("engine ended at '%s'" % command)
            if line == "\n" and lines:
                break
            if line != "\n":
                lines.append(line.rstrip("\n"))
        text = "\n".join(lines)
        if not text.startswith("="):
            raise RuntimeError("'%s' failed: %s" % (command, text))
        return text[1:].strip()

    def close(self):
        try:
            self.send("quit")
        except (RuntimeError, BrokenPipeError):
            pass
        self.proc.wait()


def vertices(text):
    return set(text.split())


def board_of(engine, size):
    """The stones as {(col, row): 'b' or 'w'}, col and row from 1."""
    stones = {}
    for colour in ("b", "w"):
        for v in engine.send("list_stones " + colour).split():
            stones[(LETTERS.index(v[0].upper()) + 1, int(v[1:]))] = colour
    return stones


def vertex(col, row):
    return "%s%d" % (LETTERS[col - 1], row)


def regions(size, stones, dead):
    """The empty regions once the dead stones are lifted: (points, colours
    bordering them)."""
    left = {p: c for p, c in stones.items() if vertex(*p) not in dead}
    seen, out = set(), []
    for col in range(1, size + 1):
        for row in range(1, size + 1):
            if (col, row) in left or (col, row) in seen:
                continue
            region, border, todo = [], set(), [(col, row)]
            seen.add((col, row))
            while todo:
                p = todo.pop()
                region.append(vertex(*p))
                for d in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    q = (p[0] + d[0], p[1] + d[1])
                    if not (1 <= q[0] <= size and 1 <= q[1] <= size):
                        continue
                    if q in left:
                        border.add(left[q])
                    elif q not in seen:
                        seen.add(q)
                        todo.append(q)
            out.append((region, border))
    return out


def clear(regions_, dame):
    """Every empty point in a one-colour region, or dame in a region
    bordered by both."""
    for region, border in regions_:
        if len(border) == 0 or (len(border) == 2 and any(v not in dame for v in region)):
            return False
    return True


def counted_as_regions(regions_, dead, territory, dame):
    """The engine's lists are the regions' count: a one-colour region is
    that colour's territory (its dead stones' points included), a region
    bordered by both is dame."""
    for region, border in regions_:
        for v in region:
            if len(border) == 1:
                if v not in territory[next(iter(border))] and v not in dead:
                    return False
            elif v not in dame:
                return False
    return True


def play_game(igo_cmd, size, black, white, seed, komi, max_moves):
    igo = Engine(igo_cmd)
    for c in ("boardsize %d" % size, "komi %s" % komi, "igo_level b %d" % black,
              "igo_level w %d" % white, "set_random_seed %d" % seed):
        igo.send(c)
    moves, passes, colour = [], 0, "b"
    while passes < 2 and len(moves) < max_moves:
        m = igo.send("genmove " + colour)
        moves.append((colour, m))
        passes = passes + 1 if m.lower() == "pass" else 0
        colour = "w" if colour == "b" else "b"
    return igo, moves


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--igo", required=True, help="igo-gtp command")
    ap.add_argument("--gnugo", required=True, help="GNU Go command (GTP mode)")
    ap.add_argument("--sizes", default="9,13")
    ap.add_argument("--games", type=int, default=6, help="games per size")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--komi", default="6.5")
    ap.add_argument("--max-moves", type=int, default=400)
    ap.add_argument("--examples", type=int, default=2)
    ap.add_argument("--min-both", type=int, default=0,
                    help="fail unless at least this many positions are counted by regions by both")
    args = ap.parse_args()

    figures = dict(games=0, same_dead=0, same_score_unmarked=0, same_score_marked=0, clear=0,
                   clear_same=0, both=0, both_same=0, same_score_old=0)
    examples = {"dead": [], "unmarked": [], "marked": [], "gnugo": [], "clear": []}
    levels = [(b, w) for b in (1, 2, 3) for w in (1, 2, 3)]
    failed = False
    for size in [int(s) for s in args.sizes.split(",")]:
        for n in range(args.games):
            black, white = levels[(n + size) % len(levels)]
            seed = args.seed + n
            igo, moves = play_game(args.igo, size, black, white, seed, args.komi, args.max_moves)
            gnugo = Engine(args.gnugo)
            gnugo.send("boardsize %d" % size)
            gnugo.send("clear_board")
            gnugo.send("komi %s" % args.komi)
            for colour, m in moves:
                gnugo.send("play %s %s" % (colour, m))
            g_dead = vertices(gnugo.send("final_status_list dead"))
            g_score = gnugo.send("final_score")
            i_dead = vertices(igo.send("final_status_list dead"))
            i_score = igo.send("final_score")
            # The count with the analysis' territory and the dead stones as
            # prisoners alone, without the territory counted again.
            c = igo.send("igo_counts").split()
            v = {c[k]: [int(t) for t in c[k + 1:k + 3]] for k in (6, 9, 12)}
            komi10 = round(float(args.komi) * 10)
            old = (v["ziKazu"][1] - v["agehama"][0] - v["siniKazu"][1]) * 10 - (
                (v["ziKazu"][0] - v["agehama"][1] - v["siniKazu"][0]) * 10 - komi10)
            o_score = "0" if old == 0 else "%s+%s" % ("W" if old > 0 else "B",
                                                     ("%d" % (abs(old) // 10)) if abs(old) % 10 == 0
                                                     else "%.1f" % (abs(old) / 10))
            figures["same_score_old"] += o_score == g_score
            per = figures.setdefault(size, [0, 0, 0, 0])
            per[0] += 1
            per[1] += i_dead == g_dead
            per[2] += i_score == g_score
            igo.send("igo_mark_dead " + " ".join(sorted(g_dead)))
            m_score = igo.send("final_score")
            dame = vertices(igo.send("final_status_list dame"))
            regions_ = regions(size, board_of(igo, size), g_dead)
            is_clear = clear(regions_, dame)
            g_territory = {c: vertices(gnugo.send("final_status_list %s_territory" % name))
                           for c, name in (("b", "black"), ("w", "white"))}
            g_dame = vertices(gnugo.send("final_status_list dame"))
            g_regions = counted_as_regions(regions_, g_dead, g_territory, g_dame)
            igo.close()
            gnugo.close()

            name = "%dx%d 碁天丸%s vs %s seed %d, %d moves" % (
                size, size, "長次三"[black - 1] + "男", "長次三"[white - 1] + "男", seed,
                len(moves))
            figures["games"] += 1
            if i_dead == g_dead:
                figures["same_dead"] += 1
            else:
                examples["dead"].append("%s: igo-gtp dead %d stones, GNU Go %d; only igo-gtp: %s;"
                                        " only GNU Go: %s" % (
                                            name, len(i_dead), len(g_dead),
                                            " ".join(sorted(i_dead - g_dead)) or "-",
                                            " ".join(sorted(g_dead - i_dead)) or "-"))
            if i_score == g_score:
                figures["same_score_unmarked"] += 1
            else:
                examples["unmarked"].append("%s: igo-gtp %s, GNU Go %s" % (name, i_score, g_score))
            if m_score == g_score:
                figures["same_score_marked"] += 1
            elif not is_clear:
                examples["marked"].append("%s: marked igo-gtp %s, GNU Go %s" % (
                    name, m_score, g_score))
            elif not g_regions:
                examples["gnugo"].append("%s: marked igo-gtp %s, GNU Go %s; GNU Go's dame: %s" % (
                    name, m_score, g_score, " ".join(sorted(g_dame)) or "-"))
            else:
                examples["clear"].append("%s: marked igo-gtp %s, GNU Go %s" % (
                    name, m_score, g_score))
                failed = True
            if is_clear:
                figures["clear"] += 1
                figures["clear_same"] += m_score == g_score
                if g_regions:
                    figures["both"] += 1
                    figures["both_same"] += m_score == g_score
            sys.stdout.flush()

    g = figures["games"]
    print("games: %d" % g)
    print("dead stones as GNU Go's: %d of %d" % (figures["same_dead"], g))
    print("final_score as GNU Go's, unmarked: %d of %d" % (figures["same_score_unmarked"], g))
    print("  the count without the region rule (the analysis' territory): %d of %d" % (
        figures["same_score_old"], g))
    for size in sorted(k for k in figures if isinstance(k, int)):
        per = figures[size]
        print("  %d lines: %d games, dead stones as GNU Go's %d, final_score as GNU Go's %d" % (
            size, per[0], per[1], per[2]))
    print("final_score as GNU Go's, GNU Go's dead marked: %d of %d" % (
        figures["same_score_marked"], g))
    print("clear positions: %d, equal there: %d" % (figures["clear"], figures["clear_same"]))
    print("clear and GNU Go counting the regions too: %d, equal there: %d" % (
        figures["both"], figures["both_same"]))
    for kind, title in (("dead", "dead stones differ"), ("unmarked", "unmarked score differs"),
                        ("marked", "marked score differs, position not clear"),
                        ("gnugo", "marked score differs, clear, GNU Go's own count differs"
                                  " from the regions"),
                        ("clear", "MARKED SCORE DIFFERS WHERE BOTH COUNT THE REGIONS")):
        if examples[kind]:
            print("%s (%d):" % (title, len(examples[kind])))
            for e in examples[kind][:args.examples if kind != "clear" else None]:
                print("  " + e)
    if figures["both"] < args.min_both:
        print("only %d positions counted by regions by both (at least %d wanted)" % (
            figures["both"], args.min_both))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
