#!/usr/bin/env python3
"""The README's first example, run as written: the command under "A first list to weigh" weighs the sample list
beside the built program, and what it prints ends with the lines the README shows. A build folder other than
build/ stands in for it.

Usage: readme_example_test.py README BUILD_DIR
"""

import os
import re
import shlex
import subprocess
import sys


def main():
    readme_path, build_dir = sys.argv[1:3]
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    section = re.search(r"^## A first list to weigh\n(.*?)(?=^## )", readme, re.S | re.M)
    if not section:
        sys.exit("FAIL: the README has no section \"A first list to weigh\"")
    blocks = re.findall(r"^```(\w+)\n(.*?)^```", section.group(1), re.S | re.M)
    commands = [body.strip() for kind, body in blocks if kind == "sh"]
    shown = [body for kind, body in blocks if kind == "text"]
    if len(commands) != 1 or len(shown) != 1 or "\n" in commands[0]:
        sys.exit(f"FAIL: the section should hold one command and one output, not {blocks}")

    argv = [os.path.join(build_dir, word.removeprefix("build/")) if word.startswith("build/") else word
            for word in shlex.split(commands[0])]
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    run = subprocess.run(argv, capture_output=True, text=True, env=env, timeout=60)
    if run.returncode != 0:
        sys.exit(f"FAIL: {commands[0]} ended with status {run.returncode}: {run.stderr}")
    printed = [line.rstrip() for line in run.stdout.splitlines() if line.strip()]
    expected = [line.rstrip() for line in shown[0].splitlines() if line.strip()]
    if printed[-len(expected):] != expected:
        sys.exit(f"FAIL: {commands[0]} printed, at its end, {printed[-len(expected):]} and not {expected}")
    print(f"README example: {commands[0]} -> {expected[0]}")


if __name__ == "__main__":
    main()
