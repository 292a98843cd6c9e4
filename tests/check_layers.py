#!/usr/bin/env python3
"""Fails when a source folder includes a header of a folder above it. The folders, bottom to
top: hook, gauge, render, interact, dialogs, app; res/ holds identifiers every folder may use.

Usage: check_layers.py SOURCE_ROOT
"""

import os
import re
import sys

FLOORS = ['hook', 'gauge', 'render', 'interact', 'dialogs', 'app']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/')


def violations(root):
    for level, floor in enumerate(FLOORS):
        above = set(FLOORS[level + 1:])
        folder = os.path.join(root, floor)
        for name in sorted(os.listdir(folder)):
            if not name.endswith(('.h', '.cpp')):
                continue
            with open(os.path.join(folder, name), encoding='utf-8') as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match and match.group(1) in above:
                        yield f'{floor}/{name}:{number}: {line.strip()}'


def main(argv):
    found = list(violations(argv[1]))
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} includes reach up into a higher folder')
        return 1
    print('every folder includes only its own and lower folders')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
