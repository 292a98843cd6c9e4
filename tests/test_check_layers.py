#!/usr/bin/env python3
"""The layers check on small trees: a clean one passes, and each form of a wrong include
planted into it fails it."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers.py')

CLEAN = {
    'hook/Hook.h': '#include <windows.h>\n',
    'gauge/Gauge.h': '#include "hook/Hook.h"\n#include "res/resource.h"\n#include <vector>\n',
    'gauge/parts/Part.h': '#include "../Gauge.h"\n#include "gauge/Gauge.h"\n',
    'render/Draw.cpp': '#include "Draw.h"\n#include "../gauge/Gauge.h"\n#include <gauge/Gauge.h>\n',
    'render/Draw.h': '',
    'app/Main.cpp': '#include "render/Draw.h"\n#include "dialogs/Dlg.h"\n',
    'dialogs/Dlg.h': '#  include "interact/Keys.h"\n',
    'interact/Keys.h': '',
    'res/resource.h': '',
    'tests/support/Probe.h': '#include "app/Main.h"\n',
}

# (file planted into, include line): every one reaches up or out of the product.
PLANTED = [
    ('gauge/Up.cpp', '#include "render/Draw.h"'),
    ('gauge/Up.cpp', '#include "../render/Draw.h"'),
    ('gauge/Up.cpp', '#include <render/Draw.h>'),
    ('gauge/Up.cpp', '  #  include "app/Main.cpp"'),
    ('gauge/parts/Deep.h', '#include "../../render/Draw.h"'),
    ('gauge/parts/Deep.h', '#include "render/Draw.h"'),
    ('render/Tested.cpp', '#include "tests/support/Probe.h"'),
    ('render/Tested.cpp', '#include <tests/support/Probe.h>'),
    ('app/Bench.cpp', '#include "bench/BenchSupport.h"'),
    ('app/Tool.cpp', '#include "../tools/gallery/Scene.h"'),
    ('hook/Up.h', '#include "gauge/Missing.h"'),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as out:
                out.write(text)
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout


def main():
    failures = []
    code, output = run_check(CLEAN)
    if code != 0:
        failures.append(f'the clean tree fails:\n{output}')
    for name, line in PLANTED:
        files = dict(CLEAN)
        files[name] = files.get(name, '') + line + '\n'
        code, output = run_check(files)
        if code == 0 or name not in output:
            failures.append(f'{name}: {line!r} passes the check:\n{output}')
    for failure in failures:
        print(failure)
    print(f'{len(PLANTED)} planted includes, {len(failures)} problems')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
