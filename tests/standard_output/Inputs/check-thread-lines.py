#!/usr/bin/env python3
"""Reads what standardOutputCases writes for "threads T N" and checks that no line was split
or mixed with another: every line is whole, each thread's printf lines come in order, and
nothing is missing.

usage: check-thread-lines.py T N < output
"""
import re
import sys

threads, count = int(sys.argv[1]), int(sys.argv[2])
printf_line = re.compile(r"thread (\d+) line (\d+): printf ([0-9A-F]+)%")
puts_line = re.compile(r"thread (\d+) puts")
next_line = {thread: 1 for thread in range(1, threads + 1)}
puts_count = {thread: 0 for thread in range(1, threads + 1)}
text = sys.stdin.read()
if not text.endswith("\n"):
    sys.exit("the output does not end with a whole line")
for number, line in enumerate(text[:-1].split("\n"), 1):
    match = printf_line.fullmatch(line)
    if match and int(match.group(1)) in next_line:
        thread, index = int(match.group(1)), int(match.group(2))
        if index != next_line[thread] or match.group(3) != "%X" % index:
            sys.exit("line %d out of order or altered: %r" % (number, line))
        next_line[thread] += 1
        continue
    match = puts_line.fullmatch(line)
    if match and int(match.group(1)) in puts_count:
        puts_count[int(match.group(1))] += 1
        continue
    sys.exit("line %d is split or mixed: %r" % (number, line))
for thread in range(1, threads + 1):
    if next_line[thread] != count + 1 or puts_count[thread] != count:
        sys.exit("thread %d: %d printf lines and %d puts lines, not %d of each"
                 % (thread, next_line[thread] - 1, puts_count[thread], count))
print("%d threads, %d whole lines each" % (threads, 2 * count))
