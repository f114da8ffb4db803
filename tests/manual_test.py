#!/usr/bin/env python3
"""The built manual QUILLET.html against the facts of the program's tables (build/manual/facts.json): every shape's
formula, exactly as the program computes it, stands in the section of its drawing with its notes; the contents list
the headings, numbered 1, 2, 3 ... as the headings are; the manual names the build's version.

Usage: manual_test.py MANUAL FACTS VERSION
"""

import html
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
        wanted = [f"V = {html.escape(shape['expression'])}", html.escape(shape["note"]), html.escape(shape["halfChord"])]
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


def main():
    import json
    manual_path, facts_path, version = sys.argv[1:4]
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
    if f"<h1>Quillet {version}</h1>" not in page:
        problems.append(f"the manual does not name version {version}")
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"manual: {len(facts['shapes'])} formulas beside their drawings, contents as the headings, version {version}")


if __name__ == "__main__":
    main()
