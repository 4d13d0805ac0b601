#!/usr/bin/env python3
"""A small GTP referee.

Two engines play each other (--black CMD --white CMD), or one engine plays
both colours while another follows every move (--player CMD --follower CMD).
Every move is relayed to the other engine; after every move the two boards
are compared by list_stones and, on a sample of empty points, by is_legal for
the side to move.  The first disagreement stops the game and prints the
position.  The game is written as a .kf1 record (--kf1 FILE).

At the end it prints how the game ended, the moves that captured and the
moves that joined two or more of the mover's strings, any position that came
back (a loop), the score of every engine that knows final_score, and with
--times the time of every genmove (median and maximum per colour).

Exit status: 0 when the game ended without a disagreement, 1 on a
disagreement or an engine error, 2 on bad arguments.
"""

import argparse
import random
import shlex
import subprocess
import sys
import time

LETTERS = "ABCDEFGHJKLMNOPQRST"
# The record's neighbour order: right, up, left, down on the screen, with y
# counted from the top.
DIRS = ((1, 0), (0, -1), (-1, 0), (0, 1))


class EngineError(Exception):
    pass


class Engine:
    def __init__(self, label, command):
        self.label = label
        self.command = command
        self.proc = subprocess.Popen(
            shlex.split(command),
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
            encoding="utf-8",
            errors="replace",
        )

    def send(self, command):
        """Sends one command; returns (ok, text)."""
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise EngineError("%s: engine closed its input at '%s'" % (self.label, command))
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise EngineError("%s: engine ended at '%s'" % (self.label, command))
            line = line.rstrip("\r\n")
            if line == "" and lines:
                break
            if line == "" and not lines:
                continue
            lines.append(line)
        head = lines[0]
        if head[:1] not in ("=", "?"):
            raise EngineError("%s: not a GTP answer to '%s': %r" % (self.label, command, head))
        ok = head[0] == "="
        first = head[1:].lstrip("0123456789")
        text = "\n".join([first.strip()] + lines[1:]).strip()
        return ok, text

    def knows(self, command):
        ok, text = self.send("known_command " + command.split()[0])
        return ok and text == "true"

    def must(self, command):
        ok, text = self.send(command)
        if not ok:
            raise EngineError("%s: '%s' failed: %s" % (self.label, command, text))
        return text

    def close(self):
        try:
            self.send("quit")
        except EngineError:
            pass
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def to_point(vertex, size):
    """GTP vertex to (x, y) with y from the top; None for a pass."""
    v = vertex.strip().upper()
    if v == "PASS":
        return None
    x = LETTERS.index(v[0]) + 1
    row = int(v[1:])
    if not (1 <= x <= size and 1 <= row <= size):
        raise ValueError(vertex)
    return x, size + 1 - row


def to_vertex(point, size):
    if point is None:
        return "pass"
    x, y = point
    return "%s%d" % (LETTERS[x - 1], size + 1 - y)


def stones(engine, colour, size):
    text = engine.must("list_stones " + colour)
    return frozenset(to_point(v, size) for v in text.split())


def diagram(black, white, size):
    rows = ["   " + " ".join(LETTERS[:size])]
    for y in range(1, size + 1):
        cells = []
        for x in range(1, size + 1):
            cells.append("X" if (x, y) in black else "O" if (x, y) in white else ".")
        rows.append("%2d %s" % (size + 1 - y, " ".join(cells)))
    return "\n".join(rows)


def string_at(start, stones):
    """The string of stones that holds start."""
    group, todo = set(), [start]
    while todo:
        p = todo.pop()
        if p in group or p not in stones:
            continue
        group.add(p)
        for dx, dy in DIRS:
            todo.append((p[0] + dx, p[1] + dy))
    return group


def strings_beside(point, own):
    """How many distinct strings of own stones touch the empty point."""
    x, y = point
    seen = set()
    count = 0
    for dx, dy in DIRS:
        start = (x + dx, y + dy)
        if start in own and start not in seen:
            count += 1
            seen |= string_at(start, own)
    return count


def captured_in_order(point, taken):
    """The captured stones in the order the program removes them: the string
    met first among the neighbours (right, up, left, down), each string's
    stones in scan order (rows from the top, then columns)."""
    order = []
    left = set(taken)
    x, y = point
    for dx, dy in DIRS:
        start = (x + dx, y + dy)
        if start not in left:
            continue
        group = string_at(start, left)
        left -= group
        order.extend(sorted(group, key=lambda q: (q[1], q[0])))
    # Anything not reached from the move (should not happen) goes last.
    order.extend(sorted(left, key=lambda q: (q[1], q[0])))
    return order


def write_kf1(path, size, komi_tenths, names, moves, start=frozenset()):
    """moves: list of (colour 1/2, point or None, captured points); start:
    the black stones of the starting position (handicap)."""
    out = []
    for name in names:
        raw = name.encode("cp932", errors="replace")[:20]
        # Never cut a double-byte character in two.
        while raw:
            try:
                raw.decode("cp932")
                break
            except UnicodeDecodeError:
                raw = raw[:-1]
        out.append(raw + b"\r\n")
    out.append(("%2d %3d %2d\r\n" % (size, len(moves), komi_tenths)).encode())
    for x in range(size + 2):
        line = ""
        for y in range(size + 2):
            border = x in (0, size + 1) or y in (0, size + 1)
            line += "%2d" % (3 if border else 1 if (x, y) in start else 0)
        out.append((line + "\r\n").encode())
    for colour, point, taken in moves:
        px, py = point if point else (0, 0)
        out.append(("%2d %2d,%2d %3d\r\n" % (colour, px, py, len(taken))).encode())
        for tx, ty in taken:
            out.append((" %2d,%2d\r\n" % (tx, ty)).encode())
    with open(path, "wb") as f:
        f.write(b"".join(out))


class Referee:
    def __init__(self, args):
        self.args = args
        self.size = args.size
        self.rng = random.Random(args.seed)
        self.black = frozenset()
        self.white = frozenset()
        self.moves = []
        self.start = frozenset()
        self.number = 0  # the move being played and checked; 0 the start
        self.full_checks = 0
        self.legal_queries = 0
        self.ko_refusals = 0
        self.snapbacks = 0
        self.refused_points = []
        self.captures = 0      # moves that took stones
        self.captured = 0      # stones taken
        self.connections = 0   # moves beside two or more of the mover's strings
        self.seen = {}         # position and side to move -> move number
        self.repeats = 0
        self.first_repeat = None
        self.times = {"b": [], "w": []}  # seconds per genmove, with the move number
        self.ended = "the move limit"
        self.scores = []
        if args.player:
            self.a = Engine("player", args.player)
            self.b = Engine("follower", args.follower)
            self.mover = {"b": self.a, "w": self.a}
        else:
            self.a = Engine("black", args.black)
            self.b = Engine("white", args.white)
            self.mover = {"b": self.a, "w": self.b}

    def log(self, text):
        if not self.args.quiet:
            print(text, flush=True)

    def both(self, command):
        for e in (self.a, self.b):
            e.must(command)

    def disagree(self, what):
        print("DISAGREEMENT at move %d: %s" % (self.number, what))
        print("position as %s sees it:" % self.a.label)
        print(diagram(self.black, self.white, self.size))
        for e in (self.a, self.b):
            ok, text = e.send("showboard")
            if ok:
                print("%s showboard:%s" % (e.label, ("\n" + text) if text else " (empty)"))
        return False

    def compare(self, to_move):
        """Compares stones and legality; returns the points both engines
        refuse, or None at a disagreement."""
        sa = (stones(self.a, "black", self.size), stones(self.a, "white", self.size))
        sb = (stones(self.b, "black", self.size), stones(self.b, "white", self.size))
        if sa != sb:
            diff = []
            for name, x, y in (("black", sa[0], sb[0]), ("white", sa[1], sb[1])):
                if x != y:
                    diff.append("%s: only %s %s, only %s %s" % (
                        name, self.a.label, sorted(to_vertex(p, self.size) for p in x - y),
                        self.b.label, sorted(to_vertex(p, self.size) for p in y - x)))
            self.black, self.white = sa
            return self.disagree("list_stones differ; " + "; ".join(diff)) or None
        self.black, self.white = sa
        empty = [(x, y) for y in range(1, self.size + 1) for x in range(1, self.size + 1)
                 if (x, y) not in self.black and (x, y) not in self.white]
        if self.args.legal_sample == "all":
            sample = empty
            self.full_checks += 1
        else:
            n = min(int(self.args.legal_sample), len(empty))
            sample = self.rng.sample(empty, n)
        colour = "black" if to_move == "b" else "white"
        refused = []
        for p in sample:
            v = to_vertex(p, self.size)
            ra = self.a.must("is_legal %s %s" % (colour, v))
            rb = self.b.must("is_legal %s %s" % (colour, v))
            self.legal_queries += 1
            if ra != rb:
                return self.disagree("is_legal %s %s: %s says %s, %s says %s" % (
                    colour, v, self.a.label, ra, self.b.label, rb)) or None
            if ra == "0":
                refused.append(p)
        return refused

    def note_ko(self, refused):
        """Counts refusals that are a ko: the point where the last move just
        captured a single stone."""
        if not self.moves:
            return
        _, point, taken = self.moves[-1]
        if point and len(taken) == 1 and taken[0] in refused:
            self.ko_refusals += 1
            self.log("  ko: %s refused" % to_vertex(taken[0], self.size))

    def note_snapback(self, point, taken):
        """A recapture of several stones on the point where the opponent has
        just taken a single stone."""
        if not self.moves or point is None or len(taken) < 2:
            return
        _, _, before = self.moves[-1]
        if len(before) == 1 and before[0] == point:
            self.snapbacks += 1
            self.log("  snapback at %s takes %d" % (to_vertex(point, self.size), len(taken)))

    def note_repeat(self, number, to_move):
        """A position (with the side to move) seen before means the game runs
        in a loop; passes at the same position count too."""
        key = (self.black, self.white, to_move)
        if key in self.seen:
            self.repeats += 1
            if self.first_repeat is None:
                self.first_repeat = (number, self.seen[key])
        else:
            self.seen[key] = number

    def score(self):
        """Every engine's final_score, for engines that know the command."""
        for e in (self.a, self.b):
            if not e.knows("final_score"):
                continue
            ok, text = e.send("final_score")
            if ok:
                self.scores.append((e, text))
                print("final_score %s (%s): %s" % (e.label, e.name, text))

    def report_times(self):
        if not self.args.times:
            return
        for colour in ("b", "w"):
            t = sorted(self.times[colour])
            if not t:
                continue
            median = t[len(t) // 2][0] if len(t) % 2 else (t[len(t) // 2 - 1][0] +
                                                         t[len(t) // 2][0]) / 2
            print("genmove times %s (%s): %d moves, median %.1f ms, max %.1f ms at move %d" % (
                "black" if colour == "b" else "white", self.mover[colour].name, len(t),
                median * 1000, t[-1][0] * 1000, t[-1][1]))

    def relay(self, colour, vertex, generated_by):
        """Plays vertex for colour on the engines that did not generate it and
        records the move; False at a disagreement."""
        point = to_point(vertex, self.size) if vertex.lower() != "pass" else None
        for e in (self.a, self.b):
            if e is generated_by:
                continue
            ok, text = e.send("play %s %s" % (colour, vertex))
            if not ok:
                return self.disagree("%s refuses play %s %s: %s" % (e.label, colour, vertex, text))
        opponent_before = self.white if colour == "b" else self.black
        return point, opponent_before

    def run(self):
        try:
            return self.play_game()
        except EngineError as e:
            print("ENGINE ERROR at move %d: %s" % (self.number, e))
            return False
        finally:
            for e in (self.a, self.b):
                e.close()
            if self.args.kf1:
                names = [self.name_of(self.mover["b"]), self.name_of(self.mover["w"])]
                write_kf1(self.args.kf1, self.size, int(round(self.args.komi * 10)), names,
                          self.moves, self.start)

    def name_of(self, engine):
        return getattr(engine, "name", "")

    def play_game(self):
        for e in (self.a, self.b):
            ok, text = e.send("name")
            e.name = text if ok else ""
        self.both("boardsize %d" % self.size)
        self.both("clear_board")
        self.both("komi %s" % self.args.komi)
        if self.args.player:
            ok, _ = self.a.send("set_random_seed %d" % self.args.seed)
        elif self.args.seed_both:
            for e in (self.a, self.b):
                if e.knows("set_random_seed"):
                    e.must("set_random_seed %d" % self.args.seed)
        for command in self.args.setup:
            takers = [e for e in (self.a, self.b) if e.knows(command)]
            if not takers:
                raise EngineError("--setup '%s': no engine knows it" % command)
            for e in takers:
                e.must(command)
        opening = self.args.opening.split() if self.args.opening else []
        if len(opening) % 2:
            raise EngineError("opening: colour and vertex pairs expected")
        to_move = "b"
        if self.args.handicap:
            placed = [e.must("fixed_handicap %d" % self.args.handicap) for e in (self.a, self.b)]
            points = [frozenset(to_point(v, self.size) for v in t.split()) for t in placed]
            if points[0] != points[1]:
                return self.disagree("fixed_handicap %d: %s places %s, %s places %s" % (
                    self.args.handicap, self.a.label, placed[0], self.b.label, placed[1]))
            self.start = points[0]
            to_move = "w"
        passes = 0
        if self.compare(to_move) is None:
            return False
        while len(self.moves) < self.args.max_moves:
            number = len(self.moves) + 1
            self.number = number
            if opening:
                colour, vertex = opening[0].lower()[0], opening[1]
                opening = opening[2:]
                to_move = colour
                generated_by = None
            else:
                colour = to_move
                generated_by = self.mover[colour]
                start = time.perf_counter()
                vertex = generated_by.must("genmove " + colour).lower()
                self.times[colour].append((time.perf_counter() - start, number))
                if vertex == "resign":
                    self.log("%d. %s resigns" % (number, colour.upper()))
                    self.ended = "resignation of %s" % ("black" if colour == "b" else "white")
                    break
            got = self.relay(colour, vertex, generated_by)
            if got is False:
                return False
            point, opponent_before = got
            other = "w" if colour == "b" else "b"
            before_own = self.black if colour == "b" else self.white
            joins = strings_beside(point, before_own) >= 2 if point else False
            refused = self.compare(other)
            if refused is None:
                return False
            opponent_after = self.white if colour == "b" else self.black
            taken = captured_in_order(point, opponent_before - opponent_after) if point else []
            own_after = self.black if colour == "b" else self.white
            if point and point not in own_after - before_own:
                return self.disagree("the stone of %s %s is not on the board" % (colour, vertex))
            self.note_snapback(point, taken)
            self.moves.append((1 if colour == "b" else 2, point, taken))
            if taken:
                self.captures += 1
                self.captured += len(taken)
            if joins:
                self.connections += 1
            self.note_ko(refused)
            self.log("%d. %s %s%s" % (number, colour.upper(), vertex.upper(),
                                      " takes %d" % len(taken) if taken else ""))
            passes = passes + 1 if point is None else 0
            to_move = other
            if passes >= 2:
                self.ended = "two passes"
                break
            self.note_repeat(number, other)
        print("game over after %d moves; %d positions checked at every empty point, "
              "%d is_legal queries, %d ko refusals, %d snapbacks" % (
                  len(self.moves), self.full_checks, self.legal_queries, self.ko_refusals,
                  self.snapbacks))
        print("ended by %s" % self.ended)
        print("fighting: %d captures taking %d stones, %d connections" % (
            self.captures, self.captured, self.connections))
        if self.repeats:
            print("LOOP: %d positions came back, first at move %d (the position after move %d)"
                  % ((self.repeats,) + self.first_repeat))
        # A run that played no move (a handicap placement check) has no game
        # to score; GNU Go's scoring of a handicap board takes many seconds.
        if self.moves:
            self.score()
        self.report_times()
        for name, group in (("black", self.black), ("white", self.white)):
            order = sorted(group, key=lambda q: (q[1], q[0]))
            print("final %s: %s" % (name, " ".join(to_vertex(p, self.size) for p in order)))
        return True


def main():
    p = argparse.ArgumentParser(description=__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--black", help="engine command playing black")
    p.add_argument("--white", help="engine command playing white")
    p.add_argument("--player", help="engine command playing both colours")
    p.add_argument("--follower", help="engine command following the player's moves")
    p.add_argument("--size", type=int, default=9, choices=(9, 13, 19))
    p.add_argument("--komi", type=float, default=5.5)
    p.add_argument("--handicap", type=int, default=0,
                   help="fixed handicap stones (2 to 9); white moves first")
    p.add_argument("--opening", default="",
                   help="moves relayed to both engines first, e.g. 'b D4 w E4'")
    p.add_argument("--max-moves", type=int, default=400)
    p.add_argument("--setup", action="append", default=[],
                   help="a GTP command sent after komi to every engine that knows it, "
                        "e.g. 'igo_level b 1'; may be repeated")
    p.add_argument("--seed-both", action="store_true",
                   help="with --black/--white: set_random_seed SEED on both engines")
    p.add_argument("--times", action="store_true",
                   help="print the median and the longest genmove time of each colour")
    p.add_argument("--legal-sample", default="10",
                   help="empty points tested with is_legal after each move, or 'all'")
    p.add_argument("--seed", type=int, default=1, help="seed of the point sample and the player")
    p.add_argument("--kf1", help="write the game to this .kf1 record")
    p.add_argument("--min-full-checks", type=int, default=0)
    p.add_argument("--min-ko", type=int, default=0)
    p.add_argument("--min-snapbacks", type=int, default=0)
    p.add_argument("--min-captures", type=int, default=0,
                   help="fail unless this many moves captured")
    p.add_argument("--min-connections", type=int, default=0,
                   help="fail unless this many moves joined strings of the mover")
    p.add_argument("--end-by-passes", action="store_true",
                   help="fail unless the game ended by two passes or at --max-moves")
    p.add_argument("--quiet", action="store_true")
    args = p.parse_args()
    if bool(args.player) != bool(args.follower) or bool(args.black) != bool(args.white) or \
            bool(args.player) == bool(args.black):
        p.error("give --black and --white, or --player and --follower")
    if args.handicap and not 2 <= args.handicap <= 9:
        p.error("--handicap: 2 to 9 stones")
    if args.legal_sample != "all" and not args.legal_sample.isdigit():
        p.error("--legal-sample: a number or 'all'")
    ref = Referee(args)
    if not ref.run():
        return 1
    short = []
    if ref.full_checks < args.min_full_checks:
        short.append("only %d positions checked at every point" % ref.full_checks)
    if ref.ko_refusals < args.min_ko:
        short.append("only %d ko refusals" % ref.ko_refusals)
    if ref.snapbacks < args.min_snapbacks:
        short.append("only %d snapbacks" % ref.snapbacks)
    if ref.captures < args.min_captures:
        short.append("only %d captures" % ref.captures)
    if ref.connections < args.min_connections:
        short.append("only %d connections" % ref.connections)
    if args.end_by_passes and ref.ended not in ("two passes", "the move limit"):
        short.append("ended by %s" % ref.ended)
    if short:
        print("NOT ENOUGH COVERAGE: " + "; ".join(short))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
