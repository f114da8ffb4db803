#!/usr/bin/env python3
"""The built manual QUILLET.html against the facts of the program's tables (build/manual/facts.json): every shape's
volume and surface formulas, exactly as the program computes them, stand in the section of its drawing with their
notes; the contents list the headings, numbered 1, 2, 3 ... as the headings are; the manual names the build's version;
the keyboard section names every key the window's code gives a command and the Alt key of every menu.

Usage: manual_test.py MANUAL FACTS VERSION SOURCE_DIR
"""

import glob
import html
import os
import re
import sys
from html.parser import HTMLParser


class Outline(HTMLParser):
    """The <h2> headings and the entries of the contents list, each as (anchor, text)."""

    def __init__(self):
        super().__init__()
        self.headings, self.contents = [], []
        self._heading = self._entry = None
        self._in_contents = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "h2":
            self._heading = [attrs.get("id", ""), ""]
        elif tag in ("ul", "ol") and "toc" in (attrs.get("class") or "").split():
            self._in_contents = True
        elif tag == "a" and self._in_contents:
            self._entry = [(attrs.get("href") or "").removeprefix("#"), ""]

    def handle_endtag(self, tag):
        if tag == "h2" and self._heading:
            self.headings.append(tuple(self._heading))
            self._heading = None
        elif tag in ("ul", "ol"):
            self._in_contents = False
        elif tag == "a" and self._entry:
            self.contents.append(tuple(self._entry))
            self._entry = None

    def handle_data(self, data):
        for open_item in (self._heading, self._entry):
            if open_item:
                open_item[1] += data


def contents_problems(page):
    outline = Outline()
    outline.feed(page)
    problems = []
    if outline.contents != outline.headings:
        problems.append(f"the contents {outline.contents} are not the headings {outline.headings}")
    for number, (_, text) in enumerate(outline.headings, start=1):
        if not text.startswith(f"{number}. "):
            problems.append(f"heading {number} reads {text!r}")
    if not outline.headings:
        problems.append("no headings")
    return problems


def shape_problems(page, shapes):
    problems = []
    for shape in shapes:
        name = shape["name"]
        section = re.search(rf'<section class="shape" id="shape{re.escape(shape["picture"].lower())}">(.*?)</section>',
                            page, re.S)
        if not section:
            problems.append(f"{name}: no section for its drawing {shape['picture']}")
            continue
        text = section.group(1)
        if not re.search(r'<img class="picture" src="data:image/svg\+xml;base64,[^"]+" alt="Drawing of [^"]*'
                         + re.escape(html.escape(name)), text):
            problems.append(f"{name}: its section shows no drawing of it")
        wanted = [f"V = {html.escape(shape['expression'])}", html.escape(shape["note"]), html.escape(shape["halfChord"]),
                  f"Surface = {html.escape(shape['surface'])}", html.escape(shape["surfaceNote"])]
        wanted += [f"{c['text']} stands for {html.escape(c['standsFor'])}" for c in shape["constants"]
                   if c["deviation"] != 0]
        for part in wanted:
            if part not in text:
                problems.append(f"{name}: {part!r} is not beside its drawing")
        for field in shape["fields"]:
            row = (f'<td class="caption">{html.escape(field["caption"])}</td>'
                   f'<td class="symbol">{html.escape(field["symbol"])}</td>')
            if row not in text:
                problems.append(f"{name}: the field {field['caption']!r} is not named {field['symbol']}")
    return problems


# Qt's names for the parts of a key, in the order a menu shows them (Ctrl+Shift+C).
MODIFIERS = {"Qt::CTRL": "Ctrl", "Qt::ALT": "Alt", "Qt::SHIFT": "Shift", "Qt::META": "Meta"}


def window_keys(sources):
    """The keys as the menus show them, read from where the window's code sets them: every QKeySequence built from
    Qt's key names, and Alt with the underlined letter of every menu in the menu bar."""
    keys = set()
    for text in sources:
        for combination in re.findall(r"QKeySequence\(\s*(Qt::[^()]*?)\s*\)", text):
            parts = [part.strip() for part in combination.split("|")]
            key = [part.removeprefix("Qt::Key_") for part in parts if part.startswith("Qt::Key_")]
            held = [MODIFIERS[m] for m in MODIFIERS if m in parts]
            if len(key) == 1 and len(held) + 1 == len(parts):
                keys.add("+".join(held + key))
            else:
                keys.add(f"(unread: {combination})")
        for caption in re.findall(r'menuBar\(\)->add(?:Menu|Action)\(QStringLiteral\("([^"]*)"\)\)', text):
            letter = re.search(r"&(\w)", caption)
            keys.add(f"Alt+{letter.group(1).upper()}" if letter else f"(no mnemonic: {caption})")
    return keys


def key_problems(page, keys):
    section = re.search(r'<h2 id="keys">(.*?)(?=<h2 |$)', page, re.S)
    if not section:
        return ["no keyboard section (id \"keys\")"]
    return [f"the keyboard section does not name {key}" for key in sorted(keys)
            if f"<kbd>{html.escape(key)}</kbd>" not in section.group(1)]


def main():
    import json
    manual_path, facts_path, version, source_dir = sys.argv[1:5]
    with open(manual_path, encoding="utf-8") as f:
        page = f.read()
    with open(facts_path, encoding="utf-8") as f:
        facts = json.load(f)

    # The check itself must see a numbering that does not match, such as 1 to 17 listed against 1 to 11, 11a ...
    slipped = ('<ol class="toc"><li><a href="#a">1. A</a></li><li><a href="#b">2. B</a></li></ol>'
               '<h2 id="a">1. A</h2><h2 id="b">1a. B</h2>')
    problems = [] if contents_problems(slipped) else ["the contents check passes a slipped numbering"]
    problems += contents_problems(page)
    problems += shape_problems(page, facts["shapes"])

    # The key check must see a key the manual leaves out, and read the way the window writes its keys.
    sample = ['menuBar()->addMenu(QStringLiteral("&Edit"));',
              'action(edit, "Undo2", QStringLiteral("&Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace));',
              'a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));']
    if window_keys(sample) != {"Alt+E", "Alt+Backspace", "Ctrl+Shift+C"}:
        problems.append(f"the key check reads {window_keys(sample)} from {sample}")
    if key_problems('<h2 id="keys">Keys</h2><kbd>Alt+E</kbd><kbd>Ctrl+Shift+C</kbd><h2 id="x">', window_keys(sample)) \
            != ["the keyboard section does not name Alt+Backspace"]:
        problems.append("the key check passes a keyboard section that leaves out a key")
    sources = []
    for path in sorted(glob.glob(os.path.join(source_dir, "*", "ui", "*.cpp"))):
        with open(path, encoding="utf-8") as f:
            sources.append(f.read())
    keys = window_keys(sources)
    if not keys:
        problems.append(f"no keys found in {source_dir}/*/ui/*.cpp")
    problems += key_problems(page, keys)
    if f"<h1>Quillet {version}</h1>" not in page:
        problems.append(f"the manual does not name version {version}")
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"manual: {len(facts['shapes'])} formulas beside their drawings, contents as the headings, version {version},"
          f" {len(keys)} keys: {', '.join(sorted(keys))}")


if __name__ == "__main__":
    main()
