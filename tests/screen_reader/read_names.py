#!/usr/bin/env python3
"""Reads the names of Quillet's controls over AT-SPI as a screen reader would, and checks them.

Run by screen_reader_test.sh inside a D-Bus session with the accessibility bus and a running Quillet. A screen reader
names a control by the captions it is labelled by, or else by its own name; a list (combo box) only by its captions,
since its own name is the entry it shows; a button by both. Every control the keyboard can reach in a shown window
must be heard with a name, and no two in one window with the same one.
"""
import subprocess
import sys
import time

import pyatspi

WAIT_SECONDS = 30


def find_application(name):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                for window in app:
                    if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                        return app
        time.sleep(0.2)
    return None


def heard(obj):
    labels = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [" ".join(relation.getTarget(i).name.split()) for i in range(relation.getNTargets())]
    name = " ".join(obj.name.split())
    role = obj.getRole()
    if role == pyatspi.ROLE_COMBO_BOX:
        return " ".join(labels)
    if role == pyatspi.ROLE_PUSH_BUTTON and name:
        labels.append(name)
    return " ".join(labels) if labels else name


def reachable(obj, found):
    for child in obj:
        if child is None:
            continue
        state = child.getState()
        if not state.contains(pyatspi.STATE_SHOWING):
            continue
        if state.contains(pyatspi.STATE_FOCUSABLE) and child.getRole() not in (
            pyatspi.ROLE_MENU_ITEM,
            pyatspi.ROLE_MENU,
            pyatspi.ROLE_PAGE_TAB,
            pyatspi.ROLE_LIST_ITEM,
            pyatspi.ROLE_TABLE_CELL,
        ):
            found.append(child)
        if child.getRole() != pyatspi.ROLE_MENU_BAR:
            reachable(child, found)
    return found


def check_window(window, expected):
    failures = []
    names = {}
    for control in reachable(window, []):
        name = heard(control)
        print(f"  {control.getRoleName()}: {name!r}")
        if not name:
            failures.append(f"{window.name}: a {control.getRoleName()} has no name")
        elif name in names:
            failures.append(f"{window.name}: two controls are heard as {name!r}")
        names[name] = control
    for name in expected:
        if name not in names:
            failures.append(f"{window.name}: nothing is heard as {name!r}")
    return failures


def find(obj, role, name):
    for child in obj:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def press_menu_item(app, name):
    """Chooses a menu item as a screen reader user does. Its dialog is modal: the call returns only when the dialog
    closes, so this runs in a process of its own, which the caller ends."""
    for window in app:
        item = find(window, pyatspi.ROLE_MENU_ITEM, name)
        if item is not None:
            item.queryAction().doAction(0)
            return 0
    return 1


def shown_dialog(app, title):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for window in app:
            if window is not None and window.name.strip() == title and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.2)
    return None


def main():
    app = find_application("quillet")
    if app is None:
        print("Quillet did not appear on the accessibility bus", file=sys.stderr)
        return 1
    if len(sys.argv) > 2 and sys.argv[1] == "--press":
        return press_menu_item(app, sys.argv[2])
    expected = {
        "frame": ["Type: Material", "Name Material", "Quantity", "Mass results", "Volume results", "Mass unit Mass"],
    }
    failures = []
    checked = 0
    for window in app:
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        print(f"{window.getRoleName()} {window.name!r}:")
        failures += check_window(window, expected.get(window.getRoleName(), []))
        checked += 1
    if checked == 0:
        failures.append("no window of Quillet is shown")

    # A dialog, opened from its menu: the two unit lists and the picture button.
    presser = subprocess.Popen([sys.executable, __file__, "--press", "Weight Conversion"])
    dialog = shown_dialog(app, "Weight Conversion")
    if dialog is None:
        failures.append("the Weight Conversion dialog did not open")
    else:
        print(f"{dialog.getRoleName()} {dialog.name!r}:")
        failures += check_window(dialog, ["From:", "To:", "About the result line", "Result:"])
    presser.kill()
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
