#!/usr/bin/env python3
"""Prints the lines that standardOutputCases writes for "volume N" or "terminated N":
"line <number> " filled up with dots to its width, then the newline.

usage: numbered-lines.py volume|terminated N
"""
import sys


def numbered_line(number, width):
    head = "line %d " % number
    return head + "." * (width - 1 - len(head)) + "\n"


kind, count = sys.argv[1], int(sys.argv[2])
out = []
for number in range(1, count + 1):
    if kind == "volume":
        out.append(numbered_line(number, 20 + number % 50))
        if number == count // 2:
            out.append("." * 40000 + "\n")
    else:
        out.append(numbered_line(number, 60))
sys.stdout.write("".join(out))
