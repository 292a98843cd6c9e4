#!/usr/bin/env python3
"""Runs the picture generator twice, in fresh processes, and fails unless both runs wrote the
same files byte for byte.

Usage: check_deterministic.py MAKE_RESOURCES_SCRIPT
"""

import filecmp
import os
import subprocess
import sys
import tempfile


def main(argv):
    script = argv[1]
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        for outdir in (first, second):
            subprocess.run([sys.executable, script, outdir], check=True)
        names = sorted(os.listdir(first))
        if not names or names != sorted(os.listdir(second)):
            print('the two runs wrote different file sets')
            return 1
        _, differ, missing = filecmp.cmpfiles(first, second, names, shallow=False)
        if differ or missing:
            print('differ between runs:', ' '.join(differ + missing))
            return 1
    print(f'{len(names)} files identical')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
