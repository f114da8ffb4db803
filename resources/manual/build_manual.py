#!/usr/bin/env python3
"""Writes the user manual data/QUILLET.html from manual.html.in and shapes.json.

The shape names, their pictures and the captions of their fields are read from the program's own shape catalogue
(shapes/ShapeCatalogue.cpp), the profile families and sizes from profiles/ProfileTable.cpp and the columns of the
item list from totals/ItemsCsv.cpp, so the manual names exactly what the program shows and writes. shapes.json says what every field means; the script stops with an error when a
caption has no meaning there or a meaning has no caption, so the two cannot drift apart.

Pictures (resources/shapes/<picture>.svg and resources/*.svg) are inlined as data URIs: the manual is one file that
the desktop opens without anything beside it. A drawing that does not exist yet is left out with a warning.

Usage: build_manual.py [--root REPOSITORY] [--output FILE]
"""

import argparse
import base64
import html
import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent


def fail(message):
    sys.exit("build_manual: " + message)


def read_catalogue(path):
    """The 62 shapes in picker order: index, name, picture, panel kind and field captions."""
    text = path.read_text(encoding="utf-8")
    rows = {}
    for match in re.finditer(r"constexpr PanelRow (k\w+)\[\] = \{(.*?)\n\};", text, re.S):
        rows[match.group(1)] = re.findall(r'\{F::\w+,\s*"([^"]*)",\s*"[^"]*"\}', match.group(2))
    block = re.search(r"constexpr ShapeInfo kShapes\[\] = \{(.*?)\n\};", text, re.S)
    if not block:
        fail(f"no shape table in {path}")
    shapes = []
    # The rows are laid out by the code formatter: a line may break after any comma.
    pattern = r'\{(\d+),\s*"([^"]*)",\s*"([^"]*)",\s*"[^"]*",\s*K::(\w+),\s*"[^"]*",\s*(k\w+)'
    for match in re.finditer(pattern, block.group(1)):
        index, name, picture, kind, row_table = match.groups()
        if row_table not in rows:
            fail(f"shape {name!r} uses the unknown field table {row_table}")
        shapes.append({"index": int(index), "name": name, "picture": picture, "kind": kind,
                       "captions": rows[row_table]})
    if [s["index"] for s in shapes] != list(range(62)):
        fail(f"expected shapes 0 to 61 in {path}, found {len(shapes)}")
    return shapes


def read_profiles(path):
    """Per profile shape, its standard families in list order with their sizes in display order. Each size is a dict
    of label, designation, the unit weight that the calculation uses for its label (that of the label's last row in
    the shape, as the program's lookup does) and whether that weight is an estimate and the designation provisional."""
    text = path.read_text(encoding="utf-8")
    rows = re.findall(r'\{"([^"]+)",\s*"([^"]+)",\s*"([^"]*)",\s*([0-9.eE+-]+),\s*"([^"]*)"((?:,\s*k\w+)*)\}', text)
    if len(rows) != 816:
        fail(f"expected 816 profile sizes in {path}, found {len(rows)}")
    weighing = {}
    for shape, family, label, kg, designation, marks in rows:
        weighing[(shape, label)] = (float(kg), "kEstimate" in marks)
    profiles = {}
    for shape, family, label, kg, designation, marks in rows:
        weight, estimate = weighing[(shape, label)]
        profiles.setdefault(shape, {}).setdefault(family, []).append(
            {"label": label, "designation": designation, "kg": weight, "estimate": estimate,
             "provisional": "kProvisional" in marks})
    return profiles


def read_csv_columns(path):
    """The columns of the item list in order, from the program's column table: name, whether the totals line fills
    it, and what it holds (empty: shares the next column's entry)."""
    text = path.read_text(encoding="utf-8")
    block = re.search(r"constexpr ItemsCsvColumn kColumns\[\] = \{(.*?)\n\};", text, re.S)
    if not block:
        fail(f"no column table in {path}")
    columns = []
    # A meaning may be split by the formatter into adjacent string literals.
    pattern = r'\{"(\w+)",\s*\w+,\s*(true|false),\s*[\w&:]+,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}'
    for name, totals, meaning in re.findall(pattern, block.group(1)):
        columns.append({"name": name, "totals": totals == "true",
                        "meaning": "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', meaning))})
    if not columns or columns[-1]["meaning"] == "":
        fail(f"the column table in {path} cannot be read, or its last column has no meaning")
    return columns


def render_csv_columns(columns):
    """One table line per meaning, naming the columns that share it."""
    rows, names = [], []
    for column in columns:
        names.append(f'<code>{html.escape(column["name"])}</code>')
        if column["meaning"]:
            holds = re.sub(r"`([^`]*)`", r"<code>\1</code>", html.escape(column["meaning"], quote=False))
            holds = holds.replace("\u2026", "&hellip;")
            rows.append(f'<tr><td>{", ".join(names)}</td><td>{holds}</td></tr>')
            names = []
    return '<table class="messages">\n<tr><th>Column</th><th>Holds</th></tr>\n' + "\n".join(rows) + "\n</table>"


NUMBER_WORDS = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
                "twelve"]


def render_csv_totals(columns):
    """How many of the last columns the totals line fills, as a word; they must be the last ones, bar the index."""
    filled = [c["totals"] for c in columns[1:]]
    count = len(filled) - filled.index(True) if True in filled else 0
    if any(filled[:len(filled) - count]) or count >= len(NUMBER_WORDS):
        fail("the totals line no longer fills just the last columns: reword the manual's sentence about it")
    return NUMBER_WORDS[count]


def unit_weight(value):
    """As the program writes it: the shortest decimal, without a trailing ".0"."""
    text = repr(value)
    return text[:-2] if text.endswith(".0") else text


def picture(path, alt, css_class="picture"):
    if not path.is_file():
        print(f"build_manual: warning: {path} does not exist yet; the manual goes without it", file=sys.stderr)
        return ""
    data = base64.b64encode(path.read_bytes()).decode("ascii")
    return f'<img class="{css_class}" src="data:image/svg+xml;base64,{data}" alt="{html.escape(alt)}">'


def shape_groups(shapes):
    """Shapes that share a drawing are described together, in picker order of their first member."""
    groups = {}
    for shape in shapes:
        groups.setdefault(shape["picture"], []).append(shape)
    return list(groups.values())


def check_meanings(groups, meanings):
    problems = []
    for group in groups:
        picture_name = group[0]["picture"]
        entry = meanings.get(picture_name)
        if entry is None:
            problems.append(f"{picture_name}: no entry")
            continue
        used = set()
        for shape in group:
            for caption in shape["captions"]:
                used.add(caption)
                if caption not in entry["dims"]:
                    problems.append(f"{picture_name}: no meaning for {caption!r} of {shape['name']!r}")
        for caption in entry["dims"]:
            if caption not in used:
                problems.append(f"{picture_name}: {caption!r} is no caption of its shapes")
    known = {group[0]["picture"] for group in groups}
    problems += [f"{name}: no shape uses this drawing" for name in meanings if name not in known]
    if problems:
        fail("shapes.json does not match the shape catalogue:\n  " + "\n  ".join(problems))


def anchor(picture_name):
    return "shape" + picture_name.lower()


def render_shape_index(shapes):
    items = "\n".join(
        f'<li><a href="#{anchor(s["picture"])}">{html.escape(s["name"])}</a></li>' for s in shapes)
    return f'<ol class="shape-index" start="0">\n{items}\n</ol>'


def render_shapes(groups, meanings, root):
    parts = []
    for group in groups:
        picture_name = group[0]["picture"]
        entry = meanings[picture_name]
        names = ", ".join(f'&ldquo;{html.escape(s["name"])}&rdquo;' for s in group)
        drawing = picture(root / "resources" / "shapes" / f"{picture_name}.svg",
                          "Drawing of " + " and ".join(s["name"] for s in group))
        rows = "\n".join(
            f"<tr><td class=\"caption\">{html.escape(caption)}</td><td>{html.escape(entry['dims'][caption])}</td></tr>"
            for caption in group[0]["captions"])
        note = ""
        if group[0]["kind"] == "Profile":
            note = ('<p class="note">The fields above are those of the family &ldquo;Free-Size&rdquo;. For a standard '
                    'size you choose the size from the list and type only its length; see '
                    '<a href="#profiles">Standard profiles</a>.</p>')
        elif len({tuple(s["captions"]) for s in group}) > 1:
            fail(f"the shapes drawn by {picture_name} ask for different fields")
        parts.append(
            f'<section class="shape" id="{anchor(picture_name)}">\n'
            f"<h3>{names}</h3>\n"
            f'<div class="shape-body">{drawing}\n<div class="shape-text">\n'
            f"<p>{html.escape(entry['about'])}</p>\n"
            f'<table class="dims"><tr><th>Field</th><th>What to type</th></tr>\n{rows}\n</table>\n{note}\n'
            f"</div></div>\n</section>")
    return "\n".join(parts)


def render_profiles(profiles):
    rows = []
    for shape, families in profiles.items():
        for family, sizes in families.items():
            rows.append(f"<tr><td>{html.escape(shape)}</td><td>{html.escape(family)}</td>"
                        f"<td class=\"number\">{len(sizes)}</td><td>{html.escape(sizes[0]['label'])}</td>"
                        f"<td>{html.escape(sizes[-1]['label'])}</td></tr>")
    return ('<table class="profiles"><tr><th>Shape</th><th>Family</th><th>Sizes</th>'
            "<th>First size in the list</th><th>Last size in the list</th></tr>\n" + "\n".join(rows) + "\n</table>")


def render_profile_sizes(profiles):
    """One table per family, in list order: designation, label as the list shows it, kg/m."""
    parts = []
    for shape, families in profiles.items():
        for family, sizes in families.items():
            rows = []
            for size in sizes:
                designation = html.escape(size["designation"]) + ("?" if size["provisional"] else "")
                weight = ("&asymp;" if size["estimate"] else "") + unit_weight(size["kg"])
                # The label is shown as stored, doubled blanks included.
                label = html.escape(size["label"]).replace("  ", " &nbsp;")
                rows.append(f"<tr><td>{designation}</td><td>{label}</td><td class=\"number\">{weight}</td></tr>")
            parts.append(
                f'<details class="sizes"><summary>{html.escape(shape)}, {html.escape(family)} '
                f"({len(sizes)} sizes)</summary>\n"
                '<table class="sizes"><tr><th>Designation</th><th>Size in the list</th><th>kg/m</th></tr>\n'
                + "\n".join(rows) + "\n</table></details>")
    return "\n".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=HERE.parents[1], help="the repository (default: %(default)s)")
    parser.add_argument("--output", type=Path, help="the manual to write (default: ROOT/data/QUILLET.html)")
    args = parser.parse_args()
    root = args.root.resolve()
    output = args.output or root / "data" / "QUILLET.html"

    shapes = read_catalogue(root / "shapes" / "ShapeCatalogue.cpp")
    profiles = read_profiles(root / "profiles" / "ProfileTable.cpp")
    columns = read_csv_columns(root / "totals" / "ItemsCsv.cpp")
    meanings = json.loads((HERE / "shapes.json").read_text(encoding="utf-8"))
    groups = shape_groups(shapes)
    check_meanings(groups, meanings)

    replacements = {
        "shape-index": render_shape_index(shapes),
        "shapes": render_shapes(groups, meanings, root),
        "profiles": render_profiles(profiles),
        "profile-sizes": render_profile_sizes(profiles),
        "csv-columns": render_csv_columns(columns),
        "csv-total-columns": render_csv_totals(columns),
    }

    def substitute(match):
        key = match.group(1)
        if key.startswith("picture:"):
            name = key[len("picture:"):]
            return picture(root / "resources" / name, "", "figure")
        if key not in replacements:
            fail(f"unknown placeholder {{{{{key}}}}} in the template")
        return replacements[key]

    template = (HERE / "manual.html.in").read_text(encoding="utf-8")
    manual = re.sub(r"\{\{([\w:.\-]+)\}\}", substitute, template)
    output.write_text(manual, encoding="utf-8", newline="\n")
    print(f"build_manual: wrote {output} ({len(manual.encode('utf-8')) // 1024} KiB)")


if __name__ == "__main__":
    main()
