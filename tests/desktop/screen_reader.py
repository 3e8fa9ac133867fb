# SPDX-License-Identifier: MIT
"""screen_reader.py QT_VERSION: reads the running window on the accessibility
bus as a screen reader does, while xdotool types into it as a user would:
  - each box's description is its tip, told by an event as the tip changes
    with the keys typed, and there when the box takes the focus; where Qt
    sends the new description with the event (6.8; 6.4 sends the object in
    its place), Orca speaks it from there, and no announcement repeats it;
  - the level list's description is the level chosen, as the arrows change it;
  - a box answers for the word and the sentence at the end of its text;
  - F10 puts the focus on the menu «Помощь», and Down opens it.
Prints what it heard; exits 1 when a check fails."""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

QT_VERSION = tuple(int(part) for part in sys.argv[1].split("."))
TITLE = "Программа для расчета необходимого обьема выпивки"

heard = []  # (event type, source, detail1, any_data), as they come
failures = []


def on_event(event):
    try:
        heard.append((event.type, event.source, event.detail1, event.any_data))
    except GLib.Error:  # the source went away meanwhile
        pass


def listen():
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-description", "object:state-changed:focused",
                 "object:announcement"):
        listener.register(kind)
    return listener


def pump(seconds, until=lambda: False):
    """Lets the events in for so long, or until the condition holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)
    return until()


def find(node, role, name=None):
    if node.get_role() == role and (name is None or node.get_name() == name):
        return node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        found = child and find(child, role, name)
        if found:
            return found
    return None


def window():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application and application.get_name() == "drinkcalc":
            frame = find(application, Atspi.Role.FRAME, TITLE)
            if frame:
                return frame
    return None


def check(what, good):
    print(("ok   " if good else "FAIL ") + what)
    if not good:
        failures.append(what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def description_event(control, text, start):
    """A change of the control's description heard, and the description now the text.
    The event's data is the text from Qt 6.5 on; Qt 6.4 sends the object instead,
    and a screen reader asks for the description."""
    return control.get_description() == text and any(
        kind == "object:property-change:accessible-description" and source == control
        for kind, source, _, _ in heard[start:])


def focus_event(control, start):
    return any(kind == "object:state-changed:focused" and source == control and detail
               for kind, source, detail, _ in heard[start:])


def told_with_the_text(control, text, start):
    return any(kind == "object:property-change:accessible-description" and source == control
               and data == text for kind, source, _, data in heard[start:])


def announcement(text, start):
    return any(kind == "object:announcement" and text in str(data)
               for kind, _, _, data in heard[start:])


def type_into_boxes(strength, people):
    # Keys typed into the box that has the focus, and the tip they lead to.
    steps = [
        (strength, ["BackSpace", "BackSpace", "9"], "Крепкое пиво"),
        (strength, ["BackSpace"], ""),
        (strength, ["4", "0"], "Водка!"),
        (people, ["Tab", "BackSpace", "3"], "Друзья"),
        (people, ["BackSpace", "5"], "На дне рождения"),
    ]
    for box, typed, tip in steps:
        name = box.get_name()
        start = len(heard)
        keys(*typed)
        told = pump(10, lambda: description_event(box, tip, start))
        check(f"{name} typed {' '.join(typed)}: described by «{tip}» "
              f"(the bus says «{box.get_description()}»)", told)
        if tip and QT_VERSION >= (6, 8):
            once = told_with_the_text(box, tip, start) and not pump(
                0.5, lambda: announcement(tip, start))
            check(f"{name} «{tip}» told once, with the description's change", once)
    return people


def read_to_the_end(box):
    # At the end of the text, where the cursor is after typing: Qt's own
    # interface for a box never answered, and the window was dead.
    # The text interface's calls by their interface: newer AT-SPI gives
    # Accessible a get_text of its own.
    name = box.get_name()
    end = Atspi.Text.get_character_count(box)
    for boundary in (Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.SENTENCE_START):
        try:
            item = Atspi.Text.get_text_at_offset(box, end, boundary)
            said = f"«{item.content}» {item.start_offset}..{item.end_offset}"
            good = item.end_offset == end and item.content == Atspi.Text.get_text(box, 0, end)
        except GLib.Error as error:  # no answer in time
            said, good = str(error), False
        check(f"{name} the {boundary.value_nick} at the end, {end}: {said}", good)


def choose_levels(people, levels):
    # From the people box past the button to the list, then the arrows.
    start = len(heard)
    keys("Tab", "Tab")
    focused = pump(10, lambda: focus_event(levels, start))
    check(f"the list takes the focus described by «{levels.get_description()}»",
          focused and levels.get_description() == "Любитель")
    for key, level in (("Down", "Алкаголик"), ("Up", "Любитель"), ("Up", "Начинающий")):
        start = len(heard)
        keys(key)
        told = pump(10, lambda: description_event(levels, level, start))
        check(f"{key} on the closed list: described by «{level}» "
              f"(the bus says «{levels.get_description()}»)", told)


def open_menu_with_f10(frame):
    help_menu = find(frame, Atspi.Role.MENU_ITEM, "Помощь")
    about = find(frame, Atspi.Role.MENU_ITEM, "О программе")
    start = len(heard)
    keys("F10")
    check("F10: the focus on the menu «Помощь»", pump(10, lambda: focus_event(help_menu, start)))
    keys("Down")
    shown = pump(10, lambda: about.get_state_set().contains(Atspi.StateType.SHOWING))
    check("Down: the menu open, «О программе» showing", shown)
    keys("Escape", "Escape")


def main():
    listener = listen()
    pump(20, lambda: window() is not None)
    frame = window()
    if frame is None:
        print("FAIL the window is not on the accessibility bus")
        return 1
    strength = find(frame, Atspi.Role.TEXT, "Градус:")
    people = find(frame, Atspi.Role.TEXT, "Кол-во человек:")
    levels = find(frame, Atspi.Role.COMBO_BOX)
    check("the boxes as loaded: described by «Водка!» and «Неразлучные друзья»",
          strength.get_description() == "Водка!"
          and people.get_description() == "Неразлучные друзья")
    type_into_boxes(strength, people)
    for box in (strength, people):
        read_to_the_end(box)
    choose_levels(people, levels)
    open_menu_with_f10(frame)
    del listener
    print(f"{len(heard)} events heard; {len(failures)} checks failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
