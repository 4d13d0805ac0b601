#!/usr/bin/env python3
"""Runs GTP command files against an engine and checks the answers.

A command file is plain GTP (the engine ignores the '#' lines), with the
expected answer after a command:

    10 play b A1
    #? =10
    showboard
    #? = first line of the answer
    #+ each further line
    igo_counts
    #~ = tesuu 3 .*      (a one-line answer matching a regular expression)
    list_commands
    #=                   (a success, whatever the answer holds)

'#! repeat N COMMAND' sends COMMAND N times and expects success each time.
Usage: check_gtp.py ENGINE FILE...
"""

import re
import subprocess
import sys


def answer(proc, command):
    proc.stdin.write(command + "\n")
    proc.stdin.flush()
    lines = []
    while True:
        line = proc.stdout.readline()
        if line == "":
            raise RuntimeError("engine ended at: " + command)
        line = line.rstrip("\n")
        if line == "":
            return lines
        lines.append(line)


def run(engine, path):
    proc = subprocess.Popen([engine], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True, encoding="utf-8")
    failures = 0
    checked = 0
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line.startswith("#! repeat "):
            _, _, n, command = line.split(" ", 3)
            for _ in range(int(n)):
                got = answer(proc, command)
                if not got or not got[0].startswith("="):
                    print("%s:%d: '%s' failed: %s" % (path, i, command, got))
                    failures += 1
                    break
            continue
        if not line.strip() or line.lstrip().startswith("#"):
            # Comments and blank lines go to the engine too: it must ignore them.
            proc.stdin.write(line + "\n")
            continue
        expected = None
        pattern = None
        success = False
        if i < len(lines) and lines[i].rstrip() == "#=":
            success = True
            i += 1
        elif i < len(lines) and lines[i].startswith("#~ "):
            pattern = lines[i][3:]
            i += 1
        elif i < len(lines) and lines[i].startswith("#?"):
            expected = [lines[i][3:] if lines[i].startswith("#? ") else lines[i][2:]]
            i += 1
            while i < len(lines) and lines[i].startswith("#+"):
                expected.append(lines[i][3:] if lines[i].startswith("#+ ") else lines[i][2:])
                i += 1
        got = answer(proc, line)
        if success:
            checked += 1
            if not got or not got[0].startswith("="):
                failures += 1
                print("%s:%d: %s\n  expected a success\n  got: %r" % (path, i, line, got))
        if pattern is not None:
            checked += 1
            if len(got) != 1 or not re.fullmatch(pattern, got[0]):
                failures += 1
                print("%s:%d: %s\n  expected to match: %r\n  got: %r" % (path, i, line, pattern, got))
        if expected is not None:
            checked += 1
            if got != expected:
                failures += 1
                print("%s:%d: %s\n  expected: %r\n  got:      %r" % (path, i, line, expected, got))
    try:
        proc.stdin.close()
    except BrokenPipeError:
        pass  # the engine has quit
    rest = proc.stdout.read()
    proc.wait(timeout=10)
    if rest.strip():
        print("%s: answers after the last command: %r" % (path, rest))
        failures += 1
    print("%s: %d answers checked, %d failures" % (path, checked, failures))
    return failures


def main():
    engine = sys.argv[1]
    failures = sum(run(engine, p) for p in sys.argv[2:])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
