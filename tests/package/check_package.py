#!/usr/bin/env python3
"""Checks a portable package: exactly the program, its hook library and the read-me, and
binaries that import nothing but Windows system DLLs. Unzips it into OUTDIR.

Usage: check_package.py ZIP OBJDUMP OUTDIR
"""

import os
import re
import shutil
import subprocess
import sys
import zipfile

SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "comctl32.dll", "comdlg32.dll",
    "advapi32.dll", "msvcrt.dll", "ntdll.dll", "version.dll", "ole32.dll",
}
# The program itself may import its own hook library, which ships beside it.
OWN_DLLS = {"tesshook.dll"}


def imported_dlls(objdump, path):
    out = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", out)}


def main(zip_path, objdump, out_dir):
    top = os.path.splitext(os.path.basename(zip_path))[0]
    with zipfile.ZipFile(zip_path) as package:
        files = sorted(n for n in package.namelist() if not n.endswith("/"))
        expected = sorted(f"{top}/{n}" for n in ("Tessmar.exe", "Tesshook.dll", "readme.txt"))
        if files != expected:
            sys.exit(f"{zip_path}: holds {files}, expected {expected}")
        shutil.rmtree(out_dir, ignore_errors=True)
        package.extractall(out_dir)
    for name in ("Tessmar.exe", "Tesshook.dll"):
        dlls = imported_dlls(objdump, os.path.join(out_dir, top, name))
        foreign = dlls - SYSTEM_DLLS - (OWN_DLLS if name.endswith(".exe") else set())
        if foreign:
            sys.exit(f"{name} imports non-system DLLs: {sorted(foreign)}")
        print(f"{name}: imports {', '.join(sorted(dlls))}")
    print(f"{os.path.basename(zip_path)}: ok, unzipped into {out_dir}")


if __name__ == "__main__":
    main(*sys.argv[1:4])
