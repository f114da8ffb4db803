#!/usr/bin/env python3
"""Writes the user manual QUILLET.html from manual.html.in, the program's table facts and shapes.json.

The build runs it: quillet_manual_facts writes the facts of the program's own tables (the shapes with their fields,
volume and surface formulas and notes, the standard profile sizes, the number of units in each list, the columns of
the item list) as JSON, and this script puts them into the template, so the manual states exactly what the program shows, computes and
writes. shapes.json says what every
field means and what every drawing shows; the script stops with an error when a caption has no meaning there or a
meaning has no caption, so the two cannot drift apart.

The template's placeholders: {{contents}} (made from the <h2> headings, which it numbers), {{count:NAME}} (a count
from the facts), {{shape-index}}, {{shapes}}, {{profile-shapes}}, {{bar-stock-shapes}}, {{unit-weight-note}}, {{profiles}},
{{profile-sizes}}, {{csv-columns}}, {{csv-total-columns}} and {{picture:FILE}} (resources/FILE inlined). Prose that
names a size or a range of sizes takes it from the table too:
  {{family:SHAPE|FAMILY:WHAT}}   WHAT is count, first or last (a designation), first-label or last-label (the size
                                 as the list shows it), or series (the first word every designation shares, "W")
  {{size:DESIGNATION:WHAT}}      WHAT is label (the size as the list shows it) or note (the line under the list)
  {{length-formula:SHAPE}}       the length that a volume V gives in the shape's section, solved from the shape's
                                 own formula, with its rounded constants' notes (for the size page's round kinds)

Pictures (resources/shapes/<picture>.svg and resources/*.svg) are inlined as data URIs: the manual is one file that
the desktop opens without anything beside it.

Usage: build_manual.py --facts FACTS --template TEMPLATE --output FILE
       build_manual.py --facts FACTS --fill FILE --output FILE   (only the {{count:NAME}} placeholders)
"""

import argparse
import base64
import html
import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]


def fail(message):
    sys.exit("build_manual: " + message)


def fill_counts(text, counts):
    def count(match):
        name = match.group(1)
        if name not in counts:
            fail(f"unknown count {name!r}")
        return f"{counts[name]:,}"
    return re.sub(r"\{\{count:([\w-]+)\}\}", count, text)


def roff_bold_list(words):
    """Words in bold with ", " between them in roman, as .BR lines of at most six words; the line's caller may go on
    after the last word (".BR ... quantity ;")."""
    lines = []
    for start in range(0, len(words), 6):
        chunk = words[start:start + 6]
        more = start + 6 < len(words)
        lines.append(".BR " + ' ", " '.join(chunk) + (' ", "' if more else ""))
    return "\n".join(lines)


def fill_man(text, facts):
    """The man page's lists that the program's tables hold: the columns an item list is read from, and the length
    units (the first by name and symbol, the others by symbol)."""
    units = facts["lengthUnits"]
    words = [units[0]["name"] + ' " or " ' + units[0]["symbol"]] + [unit["symbol"] for unit in units[1:]]
    length_units = ".RB ( " + ' ", " '.join(words) + " )"
    columns = roff_bold_list(facts["inputColumns"])
    return text.replace("{{man:list-columns}}", columns).replace("{{man:length-units}}", length_units)


def picture(path, alt, css_class="picture"):
    if not path.is_file():
        fail(f"{path} does not exist")
    data = base64.b64encode(path.read_bytes()).decode("ascii")
    return f'<img class="{css_class}" src="data:image/svg+xml;base64,{data}" alt="{html.escape(alt)}">'


def shape_groups(shapes):
    """Shapes that share a drawing are described together, in picker order of their first member."""
    groups = {}
    for shape in shapes:
        groups.setdefault(shape["picture"], []).append(shape)
    return list(groups.values())


def captions(shape):
    return [field["caption"] for field in shape["fields"]]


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
            for caption in captions(shape):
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


def deviation_text(deviation):
    """How far a rounded constant is off, as a percentage with two significant digits: "0.00023&nbsp;% more"."""
    value = abs(deviation) * 100
    text = f"{value:.2g}"
    if "e" in text:
        text = f"{value:.{1 - int(text.split('e')[1])}f}"
    return text + "&nbsp;% " + ("more" if deviation > 0 else "less")


def render_contents(template):
    """Numbers the <h2> headings 1, 2, 3 ... and lists them, so the contents always match the headings."""
    headings = re.findall(r'<h2 id="([\w-]+)">(.*?)</h2>', template)
    if not headings:
        fail("the template has no <h2 id=...> headings")
    numbered = template
    items = []
    for number, (ident, title) in enumerate(headings, start=1):
        if re.match(r"\d", title):
            fail(f"the heading {title!r} is numbered by hand; the script numbers the headings")
        numbered = numbered.replace(f'<h2 id="{ident}">{title}</h2>', f'<h2 id="{ident}">{number}. {title}</h2>', 1)
        items.append(f'<li><a href="#{ident}">{number}. {title}</a></li>')
    contents = '<ul class="toc">\n' + "\n".join(items) + "\n</ul>"
    return numbered.replace("{{contents}}", contents, 1)


def render_shape_index(shapes):
    items = "\n".join(
        f'<li><a href="#{anchor(s["picture"])}">{html.escape(s["name"])}</a></li>' for s in shapes)
    return f'<ol class="shape-index" start="0">\n{items}\n</ol>'


def field_symbols(group, picture_name):
    """Per caption, the letter the formulas give the field; shapes drawn alike must agree on it."""
    symbols = {}
    for shape in group:
        for field in shape["fields"]:
            known = symbols.setdefault(field["caption"], field["symbol"])
            if known != field["symbol"]:
                fail(f"the shapes drawn by {picture_name} call {field['caption']!r} both {known} and "
                     f"{field['symbol']}")
    return symbols


def constant_notes(shape):
    """What each rounded constant of the shape's formula stands for and how far it is off."""
    return [f'{constant["text"]} stands for {html.escape(constant["standsFor"])} = '
            f'{constant["exact"]:.9g}&hellip; and is {deviation_text(constant["deviation"])}.'
            for constant in shape["constants"] if constant["deviation"] != 0]


def render_formula(shape):
    """The volume formula as the program computes it, with the notes that say how far it may be off, and the surface
    formula of one piece with what it takes where the dimensions leave the surface open."""
    expression = html.escape(shape["expression"])
    lines = []
    if shape["halfChord"]:
        lines.append(f'<p class="formula"><code>V = {expression}</code>, with the area <code>S</code> below the '
                     f'level summed from the half width <code>c(y) = {html.escape(shape["halfChord"])}</code></p>')
    else:
        lines.append(f'<p class="formula"><code>V = {expression}</code></p>')
    notes = []
    if "level" in shape:
        notes.append(f'The level {shape["level"]} must lie between 0 and {shape["levelLimit"]}.')
    notes += constant_notes(shape)
    if shape["note"]:
        notes.append(html.escape(shape["note"]))
    if notes:
        lines.append('<p class="note">' + " ".join(notes) + "</p>")
    lines.append(f'<p class="formula"><code>Surface = {html.escape(shape["surface"])}</code></p>')
    if shape["surfaceNote"]:
        lines.append(f'<p class="note">{html.escape(shape["surfaceNote"])}</p>')
    return "\n".join(lines)


def render_formulas(group):
    """One formula for shapes that compute alike, else one per shape, named."""
    formulas = [render_formula(shape) for shape in group]
    if len(set(formulas)) == 1:
        return formulas[0]
    return "\n".join(
        f'<p class="formula-of">{html.escape(shape["name"])}:</p>\n{formula}' for shape, formula in zip(group, formulas))


def render_shapes(groups, meanings):
    parts = []
    for group in groups:
        picture_name = group[0]["picture"]
        entry = meanings[picture_name]
        names = ", ".join(f'&ldquo;{html.escape(s["name"])}&rdquo;' for s in group)
        drawing = picture(ROOT / "resources" / "shapes" / f"{picture_name}.svg",
                          "Drawing of " + " and ".join(s["name"] for s in group))
        symbols = field_symbols(group, picture_name)
        rows = "\n".join(
            f"<tr><td class=\"caption\">{html.escape(caption)}</td><td class=\"symbol\">{html.escape(symbols[caption])}"
            f"</td><td>{html.escape(entry['dims'][caption])}</td></tr>"
            for caption in captions(group[0]))
        note = ""
        if group[0]["kind"] == "Profile":
            note = ('\n<p class="note">The fields and the formula above are those of the family &ldquo;Free-Size&rdquo;. '
                    'For a standard size you choose the size from the list and type only its length; see '
                    '<a href="#profiles">Standard profiles</a>.</p>')
        elif len({tuple(captions(s)) for s in group}) > 1:
            fail(f"the shapes drawn by {picture_name} ask for different fields")
        parts.append(
            f'<section class="shape" id="{anchor(picture_name)}">\n'
            f"<h3>{names}</h3>\n"
            f'<div class="shape-body">{drawing}\n<div class="shape-text">\n'
            f"<p>{html.escape(entry['about'])}</p>\n"
            f'<table class="dims"><tr><th>Field</th><th>Letter</th><th>What to type</th></tr>\n{rows}\n</table>\n'
            f"{render_formulas(group)}{note}\n"
            f"</div></div>\n</section>")
    return "\n".join(parts)


def profile_families(sizes):
    """Per profile shape, its standard families in list order with their sizes in display order."""
    families = {}
    for size in sizes:
        families.setdefault(size["shape"], {}).setdefault(size["family"], []).append(size)
    return families


def render_profile_shapes(shapes):
    names = [f'<b>{html.escape(s["name"])}</b>' for s in shapes if s["kind"] == "Profile"]
    return ", ".join(names[:-1]) + " and " + names[-1] if len(names) > 1 else "".join(names)


def render_bar_stock_shapes(shapes):
    names = [f'<b>{html.escape(s["name"])}</b>' for s in shapes if s["cutFromBars"]]
    return ", ".join(names[:-1]) + " and " + names[-1] if len(names) > 1 else "".join(names)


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
    """One table per family, in list order: designation, label as the list shows it, kg/m, m²/m."""
    parts = []
    for shape, families in profiles.items():
        for family, sizes in families.items():
            rows = []
            for size in sizes:
                designation = html.escape(size["designation"]) + ("?" if size["provisional"] else "")
                weight = ("&asymp;" if size["estimate"] else "") + size["kgPerMetre"]
                surface = ("&asymp;" if size["sharpOutline"] else "") + size["m2PerMetre"]
                # The label is shown as stored, doubled blanks included.
                label = html.escape(size["label"]).replace("  ", " &nbsp;")
                rows.append(f"<tr><td>{designation}</td><td>{label}</td><td class=\"number\">{weight}</td>"
                            f"<td class=\"number\">{surface}</td></tr>")
            parts.append(
                f'<details class="sizes"><summary>{html.escape(shape)}, {html.escape(family)} '
                f"({len(sizes)} sizes)</summary>\n"
                '<table class="sizes"><tr><th>Designation</th><th>Size in the list</th><th>kg/m</th>'
                "<th>m&sup2;/m</th></tr>\n"
                + "\n".join(rows) + "\n</table></details>")
    return "\n".join(parts)


def render_csv_columns(columns):
    """The item list's columns: one table line per meaning, naming the columns that share it (a column without a
    meaning shares the next one's)."""
    rows, names = [], []
    for column in columns:
        names.append(f'<code>{html.escape(column["name"])}</code>')
        if column["meaning"]:
            holds = re.sub(r"`([^`]*)`", r"<code>\1</code>", html.escape(column["meaning"], quote=False))
            rows.append(f'<tr><td>{", ".join(names)}</td><td>{holds.replace(chr(0x2026), "&hellip;")}</td></tr>')
            names = []
    if names:
        fail("the last column of the item list has no meaning")
    return '<table class="messages">\n<tr><th>Column</th><th>Holds</th></tr>\n' + "\n".join(rows) + "\n</table>"


def render_csv_total_columns(columns):
    """The columns the totals line fills besides its index, by name."""
    names = [f"<code>{html.escape(column['name'])}</code>" for column in columns[1:] if column["inTotals"]]
    if not names:
        fail("the totals line of the item list fills no column: reword the manual")
    return ", ".join(names[:-1]) + " and " + names[-1] if len(names) > 1 else names[0]


def family_fact(profiles, argument):
    where, _, what = argument.rpartition(":")
    shape, _, family = where.partition("|")
    sizes = profiles.get(shape, {}).get(family)
    if not sizes:
        fail(f"{{{{family:{argument}}}}}: the shape {shape!r} has no family {family!r}")
    if what == "count":
        return str(len(sizes))
    if what in ("first", "last", "first-label", "last-label"):
        size = sizes[0] if what.startswith("first") else sizes[-1]
        return html.escape(size["label"] if what.endswith("-label") else size["designation"])
    if what == "series":
        series = {size["designation"].split(" ", 1)[0] for size in sizes if " " in size["designation"]}
        if len(series) != 1 or any(" " not in size["designation"] for size in sizes):
            fail(f"{{{{family:{argument}}}}}: the designations do not share a first word")
        return html.escape(series.pop())
    fail(f"{{{{family:{argument}}}}}: {what!r} is not count, first, last, first-label, last-label or series")


def size_fact(sizes, argument):
    designation, _, what = argument.rpartition(":")
    rows = [size for size in sizes if size["designation"] == designation]
    if len({size["label"] for size in rows}) != 1:
        fail(f"{{{{size:{argument}}}}}: {len(rows)} sizes are designated {designation!r}, not one")
    if what == "label":
        return html.escape(rows[0]["label"])
    if what == "note":
        return html.escape(rows[0]["note"])
    fail(f"{{{{size:{argument}}}}}: {what!r} is not label or note")


def render_length_formula(shapes, name):
    """The size page finds a length from a volume with the section of a first-page shape: that shape's formula
    solved for its length, the quantity being 1."""
    shape = shapes.get(name)
    if shape is None:
        fail(f"{{{{length-formula:{name}}}}}: no such shape")
    length = next((f["symbol"] for f in shape["fields"] if f["caption"] == "Length ="), None)
    tail = f" * {length} * q"
    if length is None or not shape["expression"].endswith(tail):
        fail(f"{{{{length-formula:{name}}}}}: the formula {shape['expression']!r} is not a section times its length")
    section = html.escape(shape["expression"][:-len(tail)])
    notes = constant_notes(shape)
    return (f'<p class="formula"><code>{length} = V / ({section})</code></p>'
            + ('\n<p class="note">' + " ".join(notes) + "</p>" if notes else ""))


def fill_tables(text, facts, profiles):
    """The placeholders that name a family, a size or a shape's formula."""
    shapes = {shape["name"]: shape for shape in facts["shapes"]}

    def one(match):
        kind, argument = match.groups()
        if kind == "family":
            return family_fact(profiles, argument)
        if kind == "size":
            return size_fact(facts["profileSizes"], argument)
        return render_length_formula(shapes, argument)
    return re.sub(r"\{\{(family|size|length-formula):([^{}]*)\}\}", one, text)


def build_manual(facts, template):
    shapes = facts["shapes"]
    meanings = json.loads((HERE / "shapes.json").read_text(encoding="utf-8"))
    groups = shape_groups(shapes)
    check_meanings(groups, meanings)
    profiles = profile_families(facts["profileSizes"])

    replacements = {
        "shape-index": render_shape_index(shapes),
        "shapes": render_shapes(groups, meanings),
        "profile-shapes": render_profile_shapes(shapes),
        "bar-stock-shapes": render_bar_stock_shapes(shapes),
        "unit-weight-note": html.escape(facts["unitWeightNote"]),
        "profiles": render_profiles(profiles),
        "profile-sizes": render_profile_sizes(profiles),
        "csv-columns": render_csv_columns(facts["csvColumns"]),
        "csv-total-columns": render_csv_total_columns(facts["csvColumns"]),
    }

    def substitute(match):
        key = match.group(1)
        if key.startswith("picture:"):
            return picture(ROOT / "resources" / key[len("picture:"):], "", "figure")
        if key not in replacements:
            fail(f"unknown placeholder {{{{{key}}}}} in the template")
        return replacements[key]

    manual = render_contents(fill_tables(fill_counts(template, facts["counts"]), facts, profiles))
    return re.sub(r"\{\{([\w:.\-]+)\}\}", substitute, manual)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--facts", type=Path, required=True, help="the JSON that quillet_manual_facts writes")
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--template", type=Path, help="the manual's template, its version filled in")
    source.add_argument("--fill", type=Path, help="a text whose {{count:NAME}} placeholders to fill")
    parser.add_argument("--output", type=Path, required=True, help="the file to write")
    args = parser.parse_args()

    facts = json.loads(args.facts.read_text(encoding="utf-8"))
    if args.fill:
        text = fill_man(fill_counts(args.fill.read_text(encoding="utf-8"), facts["counts"]), facts)
    else:
        text = build_manual(facts, args.template.read_text(encoding="utf-8"))
    leftover = re.search(r"\{\{[^}]*\}\}|@[A-Z_]+@", text)
    if leftover:
        fail(f"{leftover.group(0)} is left unfilled")
    # Replaced in one step, so that an interrupted build leaves no half manual behind.
    partial = args.output.with_name(args.output.name + ".partial")
    partial.write_text(text, encoding="utf-8", newline="\n")
    partial.replace(args.output)


if __name__ == "__main__":
    main()
