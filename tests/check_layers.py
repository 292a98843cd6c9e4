#!/usr/bin/env python3
"""Fails when product code includes a header of a folder above its own, or anything of the
tests, benchmarks or tools. The floors, bottom to top, are FLOORS; res/ holds identifiers every
folder may use. Every include form counts: quoted (also with ../, resolved from the including
file's folder first, as the compiler does) and angle brackets; files in subfolders belong to
their top folder.

Usage: check_layers.py SOURCE_ROOT
"""

import os
import re
import sys

FLOORS = ['hook', 'gdi', 'gauge', 'render', 'window', 'interact', 'dialogs', 'copies', 'app']
SHARED = {'res'}
NOT_PRODUCT = {'tests', 'bench', 'tools', 'probes'}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = ('.h', '.hpp', '.cpp', '.c', '.inl')


def top_folder(root, path):
    relative = os.path.relpath(path, root)
    if relative.startswith('..'):
        return None
    parts = relative.split(os.sep)
    return parts[0] if len(parts) > 1 else None


def included_folder(root, source, bracket, name):
    """The top folder of the file an include names; None for system headers."""
    candidates = [os.path.join(root, name)]
    if bracket == '"':
        candidates.insert(0, os.path.join(os.path.dirname(source), name))
    for candidate in candidates:
        if os.path.exists(candidate):
            return top_folder(root, os.path.normpath(candidate))
    # A file that is not there still says where it would be, unless it is a system header.
    first = os.path.normpath(name).split(os.sep)[0]
    if bracket == '"' and name.startswith('..'):
        return top_folder(root, os.path.normpath(os.path.join(os.path.dirname(source), name)))
    return first if first in FLOORS or first in NOT_PRODUCT or first in SHARED else None


def sources_of(root, floor):
    for directory, _, names in os.walk(os.path.join(root, floor)):
        for name in sorted(names):
            if name.endswith(SOURCES):
                yield os.path.join(directory, name)


def violations(root):
    for level, floor in enumerate(FLOORS):
        allowed = set(FLOORS[:level + 1]) | SHARED
        for source in sources_of(root, floor):
            with open(source, encoding='utf-8') as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    folder = included_folder(root, source, match.group(1), match.group(2))
                    if folder is not None and folder not in allowed:
                        yield f'{os.path.relpath(source, root)}:{number}: {line.strip()}'


def main(argv):
    found = list(violations(argv[1]))
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} includes reach up into a higher folder or out of the product')
        return 1
    print('every folder includes only its own and lower folders')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
