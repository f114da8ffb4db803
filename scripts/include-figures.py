#!/usr/bin/env python3
"""The include figures of the tree, from its include lines: how many folders, how many folder-to-folder arrows, and
which folders and files include each other, directly or around a loop.

    scripts/include-figures.py [TREE] [--core] [--subsystems]

--core leaves the ui/ folders out (the computing library alone); --subsystems counts a subsystem and its ui/ folder
as one folder. A file and its header count as one unit, so x.cpp including y.h while y.h includes x.h is a loop.
The tests, the benchmarks and resources/ are left out; app/main.cpp, the program's entry, too.
"""
import os
import re
import sys

args = [a for a in sys.argv[1:] if not a.startswith("--")]
root = args[0] if args else "."
core_only = "--core" in sys.argv
subsystems = "--subsystems" in sys.argv
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
left_out = ("tests", "bench", "resources", "build", ".git", "scripts", "cmake", "data")

files = {}
for folder, dirs, names in os.walk(root):
    rel = os.path.relpath(folder, root)
    if rel == "." or rel.split(os.sep)[0].startswith(left_out) or rel.split(os.sep)[0].startswith("build"):
        continue
    if core_only and "ui" in rel.split(os.sep):
        continue
    for name in names:
        if name.endswith((".h", ".cpp")):
            path = os.path.normpath(os.path.join(rel, name))
            if path == os.path.join("app", "main.cpp"):
                continue
            with open(os.path.join(root, path), errors="replace") as text:
                files[path] = [m.group(1) for m in map(include.match, text) if m]


def folder_of(path):
    folder = os.path.dirname(path)
    return folder.split(os.sep)[0] if subsystems else folder


def unit_of(path):
    return os.path.splitext(path)[0]


def loops(edges, nodes):
    """The strongly connected parts of more than one node (Tarjan)."""
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return found


folder_edges, unit_edges = {}, {}
for path, included in files.items():
    for target in included:
        if target not in files:
            continue
        a, b = folder_of(path), folder_of(target)
        if a != b:
            folder_edges.setdefault(a, set()).add(b)
        elif unit_of(path) != unit_of(target):
            unit_edges.setdefault(unit_of(path), set()).add(unit_of(target))

folders = {folder_of(p) for p in files}
folder_loops = loops(folder_edges, folders)
inside = sum(1 for part in folder_loops for a in part for b in folder_edges.get(a, ()) if b in part)
print(f"folders: {len(folders)}  arrows between folders: {sum(map(len, folder_edges.values()))}  "
      f"folders in loops: {sum(map(len, folder_loops))}  arrows inside those loops: {inside}")
for part in folder_loops:
    print("  folders in a loop:", ", ".join(part))
pairs = sorted({tuple(sorted((a, b))) for a, targets in folder_edges.items() for b in targets
                if a in folder_edges.get(b, ())})
print(f"pairs of folders that include each other: {len(pairs)}")
for a, b in pairs:
    print(f"  {a} <-> {b}")
unit_loops = loops(unit_edges, {unit_of(p) for p in files})
print(f"files in loops inside a folder: {sum(map(len, unit_loops))}")
for part in unit_loops:
    print("  files in a loop:", ", ".join(part))
