#!/usr/bin/env python3
"""The same random GTP sessions through two igo-gtp programs, every answer compared.

For work that must not change a single result (a faster analysis, say): build
the tree before and after, then

  tools/gtp_diff.py BEFORE/igo-gtp AFTER/igo-gtp --seeds 1-2000 --jobs 4

Each seed is one session of one to three games on 9, 13 or 19 lines: games
from the empty board (fixed, engine-placed and client-placed handicaps, the
three characters through genmove and reg_genmove, random legal moves, passes,
undo runs, komi changes), positions read from generated files (.ban boards
full of stones, one colour, hundreds of single stones, strings without a
liberty; SGF with AB, AW, HA and PL; the session's own game saved as .kf1,
.kif, .sgf and .ban and read back with igo_load and loadsgf MOVE), the
records of tests/sgf and tests/gtp/files, and with --corpus the inputs of a
fuzzing corpus (a folder of the record fuzzer's inputs, first byte choosing
the layout, and of the SGF fuzzer's).  Between moves it asks every
igo_fields field, igo_counts, estimate_score, final_score, every
final_status_list, igo_mark_dead with random strings, the gfx views,
captures, showboard, move_history, list_stones, is_legal and the random
state.  The choices follow the first program's answers; the first answer
that differs ends the session, and the session's commands are written to
OUT/diff_SEED.gtp, ready to be piped into either program.  Files the
sessions save are compared too.  Prints each difference (seed, command, both
answers) and the count; the exit status is 1 when anything differed.
"""

import argparse
import glob
import multiprocessing
import os
import random
import select
import shutil
import subprocess
import sys
import time

LETTERS = "ABCDEFGHJKLMNOPQRST"
FIELDS = ["zi", "G_rio", "seki_F", "dame", "seiryoku", "sei_aki", "aki", "grupNo", "G_mureNo"]
STATUSES = ["alive", "dead", "seki", "black_territory", "white_territory", "dame"]
SGF_FILES = []
CORPUS = []  # (kind, path), kind "rec" or "sgf"


class Engine:
    """One igo-gtp with a folder of its own for the files it saves."""

    def __init__(self, program, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.p = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, cwd=folder)
        self.buf = b""

    def ask(self, command, timeout=120):
        try:
            self.p.stdin.write((command.replace("{D}", self.folder) + "\n").encode())
            self.p.stdin.flush()
        except BrokenPipeError:
            return "<ended>"
        end = time.time() + timeout
        fd = self.p.stdout.fileno()
        while b"\n\n" not in self.buf:
            left = end - time.time()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                return "<timeout>"
            chunk = os.read(fd, 65536)
            if not chunk:
                return "<ended, status %s>" % self.p.poll()
            self.buf += chunk
        answer, self.buf = self.buf.split(b"\n\n", 1)
        return answer.decode("utf-8", "replace").replace(self.folder, "{D}")

    def close(self):
        try:
            self.p.stdin.write(b"quit\n")
            self.p.stdin.flush()
            self.p.wait(timeout=5)
        except Exception:
            self.p.kill()
            self.p.wait()


class Differs(Exception):
    pass


def vertex(x, y, n):
    """x, y from 1, y from the top as the program counts."""
    return "%s%d" % (LETTERS[x - 1], n + 1 - y)


class Session:
    def __init__(self, a, b, seed, files):
        self.a, self.b, self.seed, self.files = a, b, seed, files
        self.r = random.Random(seed)
        self.n = 9
        self.log = []

    def ask(self, command, saved=()):
        self.log.append(command)
        x, y = self.a.ask(command), self.b.ask(command)
        if x != y or x.startswith("<"):
            raise Differs(command, x, y)
        for name in saved:
            fa, fb = (os.path.join(e.folder, name) for e in (self.a, self.b))
            ca = open(fa, "rb").read() if os.path.exists(fa) else None
            cb = open(fb, "rb").read() if os.path.exists(fb) else None
            if ca != cb:
                raise Differs(command + " (the file " + name + ")", repr(ca), repr(cb))
        return x

    def path(self, name):
        return os.path.join(self.files, "%d_%s" % (self.seed, name))

    def points(self, colours):
        rows = self.ask("igo_fields iro")[1:].strip("\n").split("\n")
        return [(x + 1, y + 1) for y, row in enumerate(rows)
                for x, v in enumerate(row.split()) if int(v) in colours]

    def size_from_board(self):
        board = self.ask("showboard")
        self.n = len([l for l in board.split("\n") if l[:2].strip().isdigit()])

    # ---- what is asked about a position ----
    def report(self, all_of_it=False):
        r = self.r
        if all_of_it or r.random() < 0.5:
            for f in FIELDS:
                self.ask("igo_fields " + f)
        for c in ("igo_counts", "estimate_score", "final_score", "igo_gfx_sikatu",
                  "captures b", "captures w", "igo_random_state"):
            self.ask(c)
        for s in STATUSES:
            if all_of_it or r.random() < 0.6:
                self.ask("final_status_list " + s)
        if r.random() < 0.3:
            for c in ("igo_gfx_zi", "showboard", "move_history", "list_stones b",
                      "list_stones w"):
                self.ask(c)
        if r.random() < 0.35:
            stones = self.points((1, 2))
            marked = r.sample(stones, r.randint(0, min(6, len(stones))))
            self.ask(" ".join(["igo_mark_dead"] + [vertex(x, y, self.n) for x, y in marked]))
            self.ask("final_score")
            for s in STATUSES:
                self.ask("final_status_list " + s)
            self.ask("igo_gfx_sikatu")
            self.ask("final_score")

    # ---- play ----
    def random_move(self, colour):
        empty = self.points((0,))
        self.r.shuffle(empty)
        for x, y in empty[:40]:
            v = vertex(x, y, self.n)
            if self.ask("is_legal %s %s" % (colour, v)) == "= 1":
                return self.ask("play %s %s" % (colour, v))
        return self.ask("play %s pass" % colour)

    def undo_run(self, most):
        for _ in range(self.r.randint(1, most)):
            if not self.ask("undo").startswith("="):
                break
            if self.r.random() < 0.3:
                self.report()
            if self.r.random() < 0.2:
                self.ask("reg_genmove " + self.r.choice("bw"))

    def play(self, moves, genmove, colour="b", reports=0.1):
        r = self.r
        for _ in range(moves):
            if r.random() < 0.05:
                self.undo_run(4)
                continue
            if r.random() < 0.01:
                self.ask("komi " + r.choice(["0", "5.5", "6.5", "-2.5", "100"]))
            if r.random() < genmove:
                if r.random() < 0.1:
                    self.ask("reg_genmove " + colour)
                answer = self.ask("genmove " + colour)
            elif r.random() < 0.02:
                answer = self.ask("play %s pass" % colour)
            else:
                answer = self.random_move(colour)
            if "full" in answer:
                break
            colour = "w" if colour == "b" else "b"
            if r.random() < reports:
                self.report()

    def characters(self):
        r = self.r
        self.ask("igo_level b %d" % r.randint(1, 3))
        self.ask("igo_level w %d" % r.randint(1, 3))
        self.ask("set_random_seed %d" % r.randint(0, 2**32 - 1))

    def board(self, sizes=(9, 9, 13, 19)):
        self.n = self.r.choice(sizes)
        self.ask("boardsize %d" % self.n)
        self.ask("komi " + self.r.choice(["0", "5.5", "6.5", "7.5", "-3", "0.5"]))

    # ---- after a game: its records read back, taken back, played on ----
    def records(self):
        r = self.r
        if r.random() < 0.5:
            for ext in (".sgf", ".kf1", ".ban"):
                self.ask("igo_save {D}/s" + ext, saved=["s" + ext])
            k = r.random()
            if k < 0.15:
                # The older layout: two header lines, no komi.
                lines = open(os.path.join(self.a.folder, "s.kf1"), "rb").read().split(b"\r\n")
                size, length = lines[2].split()[:2]
                lines[2:3] = [b" %s %s" % (size, length)] * 2
                open(self.path("s.kif"), "wb").write(b"\r\n".join(lines))
                self.ask("igo_load " + self.path("s.kif"))
            elif k < 0.33:
                self.ask("igo_load {D}/s.kf1")
            elif k < 0.66:
                self.ask("loadsgf {D}/s.sgf %d" % r.randint(0, 60))
            else:
                self.ask("igo_load {D}/s.ban")
            self.report(True)
            if r.random() < 0.5:
                self.undo_run(12)
            self.characters()
            self.play(r.choice([5, 30, 100]), 0.6)
            self.report(True)
        if r.random() < 0.3:
            while self.ask("undo").startswith("="):
                if r.random() < 0.05:
                    self.report()
            self.report(True)

    def after_load(self, answer):
        if not answer.startswith("="):
            return
        r = self.r
        self.size_from_board()
        self.report(True)
        if r.random() < 0.5:
            self.undo_run(12)
        colour = "w" if "white" in answer else r.choice("bw")
        self.play(r.choice([0, 3, 20, 60, 150]), r.choice([0.0, 0.5, 1.0]), colour)
        self.report(True)
        self.records()

    # ---- the kinds of session ----
    def empty_board_game(self):
        r = self.r
        self.board()
        self.characters()
        h, colour = r.random(), "w"
        if h < 0.15:
            self.ask("fixed_handicap %d" % r.randint(2, 9))
        elif h < 0.22:
            self.ask("place_free_handicap %d" % r.randint(2, 12))
        elif h < 0.35:
            every = [(x, y) for x in range(1, self.n + 1) for y in range(1, self.n + 1)]
            stones = r.sample(every, r.randint(2, self.n * 2))
            self.ask(" ".join(["set_free_handicap"] + [vertex(x, y, self.n) for x, y in stones]))
        else:
            colour = "b"
        if r.random() < 0.2:
            self.report(True)
        self.play(r.choice([10, 40, 80, 150, 250, 400, 520]), r.choice([0.0, 0.3, 0.7, 1.0]),
                  colour, r.choice([0.02, 0.1, 0.3]))
        self.report(True)
        self.records()

    def ban_file(self):
        r = self.r
        self.board((9, 13, 19))
        n, k = self.n, r.random()
        hole = r.choice([3, 4, 5])
        one = r.choice([1, 2])
        p = r.uniform(0.2, 0.95)
        fills = [
            (0.15, lambda x, y: r.choice([1, 2])),  # every point a stone
            (0.25, lambda x, y: one if r.random() < 0.97 else 0),
            (0.35, lambda x, y: 0),
            # single stones by the hundred
            (0.45, lambda x, y: 0 if x % hole == 0 and y % 2 == 0 else 1 + (x + y) % 2),
            # columns of two-stone strings
            (0.55, lambda x, y: 1 + x % 2 if y % 3 != 0 or r.random() < 0.3 else 0),
            (1.00, lambda x, y: r.choice([1, 2]) if r.random() < p else 0),
        ]
        fill = next(f for limit, f in fills if k < limit)
        rows = [" %d" % n]
        for x in range(n + 2):
            rows.append("".join("%2d" % (3 if x in (0, n + 1) or y in (0, n + 1) else fill(x, y))
                                for y in range(n + 2)))
        open(self.path("b.ban"), "w").write("\r\n".join(rows) + "\r\n")
        self.characters()
        self.after_load(self.ask("igo_load " + self.path("b.ban")))

    def sgf_file(self):
        r = self.r
        self.board((9, 13, 19))
        self.characters()
        if r.random() < 0.5 or not SGF_FILES:
            n = self.n
            cells = [(x, y) for x in range(1, n + 1) for y in range(1, n + 1)]
            r.shuffle(cells)
            k = r.randint(0, len(cells) * 3 // 4)
            black, white = cells[:k // 2], cells[k // 2:k] if r.random() < 0.8 else []
            point = lambda x, y: "[%s%s]" % (chr(96 + x), chr(96 + y))
            text = "(;GM[1]FF[4]SZ[%d]KM[%s]" % (n, r.choice(["0", "6.5", "5.5"]))
            if not white and r.random() < 0.5:
                text += "HA[%d]" % max(2, len(black))
            if black:
                text += "AB" + "".join(point(x, y) for x, y in black)
            if white:
                text += "AW" + "".join(point(x, y) for x, y in white)
            if r.random() < 0.5:
                text += "PL[%s]" % r.choice("BW")
            path = self.path("a.sgf")
            open(path, "w").write(text + ")\n")
        else:
            path = r.choice(SGF_FILES)
        self.after_load(self.ask("loadsgf %s %d" % (path, r.choice([0, 0, 1, 2, 5, 20, 100]))))

    def corpus_file(self):
        r = self.r
        kind, source = r.choice(CORPUS)
        data = open(source, "rb").read()
        self.characters()
        self.board()
        if kind == "rec":
            if not data:
                return
            path = self.path("c" + [".ban", ".kf1", ".kif"][data[0] % 3])
            open(path, "wb").write(data[1:])
            answer = self.ask("igo_load " + path)
        else:
            path = self.path("c.sgf")
            open(path, "wb").write(data)
            answer = self.ask("loadsgf %s %d" % (path, r.choice([0, 0, 1, 3, 10])))
        self.after_load(answer)

    def run(self):
        # What one game leaves to the next counts too: up to three in one engine.
        for _ in range(self.r.choice([1, 1, 2, 3])):
            k = self.r.random()
            if k < 0.15 and CORPUS:
                self.corpus_file()
            elif k < 0.5:
                self.empty_board_game()
            elif k < 0.75:
                self.ban_file()
            else:
                self.sgf_file()


def one_session(job):
    first, second, seed, out = job
    folder = os.path.join(out, "engines", str(seed))
    a, b = Engine(first, folder + "/a"), Engine(second, folder + "/b")
    s = Session(a, b, seed, os.path.join(out, "files"))
    found = None
    try:
        s.run()
    except Differs as d:
        with open(os.path.join(out, "diff_%d.gtp" % seed), "w") as f:
            f.write("\n".join(s.log) + "\n")
        found = d.args
    a.close()
    b.close()
    shutil.rmtree(folder, ignore_errors=True)
    return seed, len(s.log), found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("first", help="the igo-gtp whose answers lead")
    ap.add_argument("second", help="the igo-gtp compared with it")
    ap.add_argument("--seeds", default="1-500", help="FROM-TO, both included")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--out", default="gtp_diff.out", help="folder for files and differences")
    ap.add_argument("--corpus", help="a fuzzer's folder with corpus/ and seeds/ inside")
    args = ap.parse_args()
    lo, hi = (int(v) for v in args.seeds.split("-"))
    os.makedirs(os.path.join(args.out, "files"), exist_ok=True)
    tests = os.path.join(here, "..", "tests")
    SGF_FILES.extend(sorted(glob.glob(tests + "/sgf/*.sgf") + glob.glob(tests + "/gtp/files/*.sgf")))
    if args.corpus:
        for sub, kind in (("corpus/yomi_fuzz", "rec"), ("corpus/yomikomi_fuzz", "rec"),
                          ("seeds", "rec"), ("corpus/sgf_fuzz", "sgf"), ("sgf_seeds", "sgf")):
            CORPUS.extend((kind, f) for f in sorted(glob.glob(os.path.join(args.corpus, sub, "*")))
                          if os.path.isfile(f))
    jobs = [(os.path.abspath(args.first), os.path.abspath(args.second), s, os.path.abspath(args.out))
            for s in range(lo, hi + 1)]
    commands = differences = 0
    with multiprocessing.Pool(args.jobs) as pool:
        for seed, asked, found in pool.imap_unordered(one_session, jobs):
            commands += asked
            if found:
                differences += 1
                print("seed %d: %s\n  first:  %r\n  second: %r" % (seed, found[0], found[1][:400],
                                                                  found[2][:400]), flush=True)
    print("%d sessions, %d commands, %d differing" % (len(jobs), commands, differences))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
