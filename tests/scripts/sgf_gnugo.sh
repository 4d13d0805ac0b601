#!/usr/bin/env bash
# SGF records against GNU Go as the peer.  GNU Go plays a game against itself
# on each board size (with handicap stones on 13 and 19 lines, a capture and
# a pass in a fixed opening) while igo-gtp follows every move.  Then:
# - GNU Go loads igo-gtp's printsgf at several move numbers, and both
#   engines' loadsgf must give the stones the game had before that move;
# - igo-gtp loads GNU Go's printsgf of the end position and must hold the
#   same stones.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$tmp"

python3 - "$gnugo" "$build/igo-gtp" <<'PY'
import subprocess, sys

class Engine:
    def __init__(self, cmd):
        self.p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    def __call__(self, command):
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()
        lines = []
        while True:
            line = self.p.stdout.readline()
            if line == "":
                sys.exit("engine died on: " + command)
            if line == "\n" and lines:
                break
            if line.strip():
                lines.append(line.rstrip("\n"))
        text = "\n".join(lines)
        if not text.startswith("="):
            sys.exit("%s: %s" % (command, text))
        return text[1:].strip()
    def stones(self):
        return tuple(" ".join(sorted(self("list_stones " + c).split())) for c in ("black", "white"))
    def close(self):
        self("quit")
        self.p.wait()

gnugo = [sys.argv[1], "--mode", "gtp", "--level", "1", "--seed", "1"]
letters = "ABCDEFGHJKLMNOPQRST"
for size, handicap, max_moves in ((9, 0, 160), (13, 3, 70), (19, 4, 70)):
    g, igo = Engine(gnugo), Engine([sys.argv[2]])
    for e in (g, igo):
        e("boardsize %d" % size)
        e("clear_board")
        e("komi 0.5")
    if handicap:
        assert g("fixed_handicap %d" % handicap) == igo("fixed_handicap %d" % handicap)
    # The top right corner: a stone, taken after a pass.
    corner, top = letters[size - 1], letters[size - 2]
    opening = ["%s%d" % (corner, size), "%s%d" % (top, size), "pass", "%s%d" % (corner, size - 1)]
    colour = "white" if handicap else "black"
    before = []  # the stones before each move
    passes, captures, moves = 0, 0, 0
    while moves < max_moves and passes < 2:
        before.append(igo.stones())
        if moves < len(opening):
            move = opening[moves]
            g("play %s %s" % (colour, move))
        else:
            move = g("genmove " + colour)
        if move.lower() == "resign":
            before.pop()
            break
        igo("play %s %s" % (colour, move))
        moves += 1
        passes = passes + 1 if move.lower() == "pass" else 0
        after = igo.stones()
        if g.stones() != after:
            sys.exit("%d lines, move %d: the boards differ" % (size, moves))
        captures += sum(len(s.split()) for s in before[-1]) + (move.lower() != "pass") - \
            sum(len(s.split()) for s in after)
        colour = "white" if colour == "black" else "black"
    before.append(igo.stones())
    assert captures > 0, "no capture"
    name = "igo%d.sgf" % size
    igo("printsgf " + name)
    print("%d lines: %d moves, %d stones captured" % (size, moves, captures))

    # Both engines load igo-gtp's record at several move numbers.
    checks = sorted({1, 2, 4, 5, 6, moves // 3, moves // 2, moves, moves + 1})
    for n in checks:
        for e, who in ((g, "GNU Go"), (igo, "igo-gtp")):
            e("loadsgf %s %d" % (name, n))
            if e.stones() != before[n - 1]:
                sys.exit("%d lines: %s's loadsgf %s %d: %s, not %s"
                         % (size, who, name, n, e.stones(), before[n - 1]))
        print("  loadsgf %s %d: the same stones in both" % (name, n))
    g("loadsgf " + name)
    igo("loadsgf " + name)
    if g("get_komi") != "0.5":
        sys.exit("%d lines: GNU Go reads the komi as %s" % (size, g("get_komi")))
    if g.stones() != before[-1] or igo.stones() != before[-1]:
        sys.exit("%d lines: the whole record gives other stones" % size)

    # GNU Go's record of the end position, read by igo-gtp.
    g("printsgf gnugo%d.sgf" % size)
    igo("boardsize 9" if size != 9 else "boardsize 13")
    igo("loadsgf gnugo%d.sgf" % size)
    if igo.stones() != g.stones():
        sys.exit("%d lines: igo-gtp reads GNU Go's record as %s, not %s"
                 % (size, igo.stones(), g.stones()))
    print("  GNU Go's printsgf read by igo-gtp: the same stones")
    g.close()
    igo.close()
PY
echo "ok"
