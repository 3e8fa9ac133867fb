# SPDX-License-Identifier: MIT
"""accessible_page.py TITLE: prints, as JSON, what a screen reader finds on
the accessibility bus (AT-SPI) of the page whose document is titled TITLE, in
whichever browser shows it: each object below the document, in the order a
screen reader walks them, with its depth, role, name, description, the id of
its element, its live region, its popup, and its states. Waits up to 30 s for
the document; exits 1 when it does not come."""

import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STATES = {
    "focused": Atspi.StateType.FOCUSED,
    "modal": Atspi.StateType.MODAL,
    "showing": Atspi.StateType.SHOWING,
    "expandable": Atspi.StateType.EXPANDABLE,
    "expanded": Atspi.StateType.EXPANDED,
    "has-popup": Atspi.StateType.HAS_POPUP,
}


def find_document(node, title):
    try:
        if node.get_role_name().startswith("document") and node.get_name() == title:
            return node
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            found = child and find_document(child, title)
            if found:
                return found
    except GLib.Error:  # gone meanwhile, as a browser's objects come and go
        pass
    return None


def described(node, depth):
    attributes = node.get_attributes() or {}
    states = node.get_state_set()
    return {
        "depth": depth,
        "role": node.get_role_name(),
        "name": node.get_name(),
        "description": node.get_description(),
        "id": attributes.get("id"),
        "live": attributes.get("live"),
        "haspopup": attributes.get("haspopup"),
        "states": [name for name, state in STATES.items() if states.contains(state)],
    }


def walk(node, depth, objects):
    try:
        objects.append(described(node, depth))
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child:
                walk(child, depth + 1, objects)
    except GLib.Error:
        pass


def main():
    title = sys.argv[1]
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            document = application and find_document(application, title)
            if document:
                objects = []
                for child in range(document.get_child_count()):
                    walk(document.get_child_at_index(child), 0, objects)
                json.dump(objects, sys.stdout, ensure_ascii=False)
                return 0
        time.sleep(0.1)
    print(f"no document '{title}' on the accessibility bus within 30 s", file=sys.stderr)
    return 1


sys.exit(main())
