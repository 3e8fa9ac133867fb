# SPDX-License-Identifier: MIT
"""The notice texts of the Windows packages: each component with its
version, origin, copyright and licence, and each licence text once, at the
end, to which the components refer."""

import re

# The licences whose texts go beside drinkcalc.exe as files of their own
# (resources/windows), by the SPDX ids that name them; the LGPL builds on
# the GPL, whose text goes with it.
BESIDE = {
    "LGPL-3.0-only": ["LGPL-3.0.txt", "GPL-3.0.txt"],
    "GPL-3.0-only": ["GPL-3.0.txt"],
    "GPL-3.0-or-later": ["GPL-3.0.txt"],
}


def beside(licence):
    """The files beside the program that hold texts of LICENCE."""
    files = []
    for word in re.split(r"[\s()]+", licence):
        files += [f for f in BESIDE.get(word, []) if f not in files]
    return files


def heading(component):
    title = component.name + (" " + component.version if component.version else "")
    return "%s\n%s" % (title, "-" * len(title))


def notice(title, introduction, components):
    """The whole notice; each licence text of the same words is given once."""
    texts, sections = [], []
    for component in components:
        lines = [heading(component), "Licence: " + component.licence,
                 "Source: " + component.origin]
        if component.credit:
            lines.append(component.credit)
        if component.copyright:
            lines += ["", component.copyright.strip()]
        references = beside(component.licence)
        for name, text in component.texts:
            if name in BESIDE:
                continue
            if text not in [t for _, t in texts]:
                texts.append((name, text))
            number = [t for _, t in texts].index(text) + 1
            references.append("[%d] below (%s)" % (number, name))
        # Debian's copyright files hold the copyright lines with the texts.
        label = "Licence text" if component.copyright else "Copyright and licence text"
        lines += ["", "%s: %s" % (label, "; ".join(references))]
        sections.append("\n".join(lines))
    appendix = ["[%d] %s\n\n%s" % (number, name, text.strip())
                for number, (name, text) in enumerate(texts, 1)]
    rule = "=" * len(title)
    parts = ["%s\n%s\n\n%s" % (title, rule, introduction.strip())] + sections
    if appendix:
        parts.append("Licence texts\n=============")
        parts += appendix
    return "\n\n\n".join(parts) + "\n"
