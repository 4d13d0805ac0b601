#!/usr/bin/env bash
# The commands graphical clients send, answered by igo-gtp as GNU Go answers
# them: the same command list goes to both engines and every answer marked
# "same" must be equal ("ok" only succeed in both, "fail" fail in both,
# "form" match the pattern in both).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cp -r "$src/tests/gtp/files" "$tmp/"
cd "$tmp"

cat > commands <<'CMDS'
ok boardsize 9
ok komi 5.5
ok clear_board
ok play b A2
ok play w A1
ok play b B1
ok play w pass
same captures black
same captures white
same move_history
ok undo
same move_history
same captures black
fail captures red
ok clear_board
same move_history
same fixed_handicap 5
same move_history
fail set_free_handicap C7 G7
ok clear_board
ok set_free_handicap A1 B2 J9
same list_stones black
ok play w E5
same move_history
ok clear_board
fail set_free_handicap A1
fail set_free_handicap A1 A1
ok clear_board
fail place_free_handicap 1
form estimate_score
ok play b E5
form estimate_score
ok level 5
ok level 1
same loadsgf files/full.sgf
same list_stones black
ok genmove w
same loadsgf files/long.sgf 10
same list_stones black
same captures black
same move_history
same loadsgf files/long.sgf 1
same list_stones black
ok boardsize 19
same fixed_handicap 9
ok clear_board
same fixed_handicap 2
CMDS

python3 - "$build/igo-gtp" "$gnugo --mode gtp --level 1 --seed 1" <<'PY'
import re, shlex, subprocess, sys

def start(cmd):
    return subprocess.Popen(shlex.split(cmd), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True, encoding="utf-8")

def ask(p, command):
    p.stdin.write(command + "\n")
    p.stdin.flush()
    lines = []
    while True:
        line = p.stdout.readline()
        if line == "":
            raise SystemExit("engine ended at: " + command)
        if line.strip() == "" and lines:
            return "\n".join(l.rstrip() for l in lines)
        if line.strip():
            lines.append(line.rstrip("\n"))

igo, gnu = start(sys.argv[1]), start(sys.argv[2])
score = re.compile(r"= [WB]\+\d+\.\d \(upper bound: -?\d+\.\d, lower: -?\d+\.\d\)")
bad = 0
for line in open("commands", encoding="utf-8"):
    kind, command = line.rstrip("\n").split(" ", 1)
    a, b = ask(igo, command), ask(gnu, command)
    good = {"same": a == b,
            "ok": a.startswith("=") and b.startswith("="),
            "fail": a.startswith("?") and b.startswith("?"),
            "form": bool(score.fullmatch(a)) and bool(score.fullmatch(b))}[kind]
    if not good:
        bad += 1
        print("%s %s\n  igo-gtp: %r\n  GNU Go:  %r" % (kind, command, a, b))
for p in (igo, gnu):
    p.stdin.write("quit\n")
    p.stdin.flush()
    p.wait()
if bad:
    raise SystemExit("%d answers differ" % bad)
print("ok")
PY
