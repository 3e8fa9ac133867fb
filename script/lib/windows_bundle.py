# SPDX-License-Identifier: MIT
"""windows_bundle.py [OPTIONS]: writes, from drinkcalc.exe's link map, the
texts of what the Windows packages hold besides the program's own code, and
the SBOM of drinkcalc.exe; or, with --check NOTICE, fails unless NOTICE
names every component the link holds. Fails, naming them, on files of the
link that nothing accounts for. See resources/windows/CMakeLists.txt."""

import argparse
import os
import sys

# Nothing compiled is left beside the sources, whose tree stays clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cyclonedx  # noqa: E402
import windows_inventory  # noqa: E402
import windows_notices  # noqa: E402


def debian_source(folder):
    """The name and version of the Debian source package in FOLDER, as
    apt-get source leaves it, and the tree it unpacked to."""
    (dsc,) = [name for name in os.listdir(folder) if name.endswith(".dsc")]
    fields = {}
    with open(os.path.join(folder, dsc), encoding="utf-8") as control:
        for line in control:
            key, separator, value = line.partition(": ")
            if separator and key in ("Source", "Version"):
                fields.setdefault(key, value.strip())
    (tree,) = [entry.path for entry in os.scandir(folder) if entry.is_dir()]
    return fields["Source"], fields["Version"], tree


def arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--map", required=True, help="drinkcalc.exe's link map")
    parser.add_argument("--build-dir", required=True, help="the tree the link ran in")
    parser.add_argument("--qt-prefix", required=True)
    parser.add_argument("--qt-source", required=True,
                        help="the folder of the Qt source package, as apt-get source left it")
    parser.add_argument("--table", required=True, help="components.tsv")
    parser.add_argument("--version", required=True, help="the program's version")
    parser.add_argument("--translation", help="qtbase_ru.qm, which goes beside the program")
    parser.add_argument("--installer-stub", help="the NSIS stub the installer starts with")
    parser.add_argument("--notice", help="the notice of what drinkcalc.exe holds, to write")
    parser.add_argument("--installer-notice", help="the notice of NSIS's code, to write")
    parser.add_argument("--sbom", help="drinkcalc.exe's SBOM, to write")
    parser.add_argument("--check", metavar="NOTICE", help="the notice to check against the link")
    return parser.parse_args()


def write_text(path, text):
    """Windows' line ends, as every text beside the program has them."""
    with open(path, "w", encoding="utf-8", newline="\r\n") as out:
        out.write(text)


def main():
    options = arguments()
    package, version, tree = debian_source(options.qt_source)
    qt = windows_inventory.QtBuild(options.qt_prefix, tree, package, version)
    table = windows_inventory.read_table(options.table)
    components, unknown = windows_inventory.inventory(
        options.map, options.build_dir, qt, table)
    if unknown:
        sys.exit("windows_bundle.py: drinkcalc.exe holds code that no notice covers; give each "
                 "file a row in %s:\n  %s" % (options.table, "\n  ".join(unknown)))

    if options.check:
        with open(options.check, encoding="utf-8") as notice:
            text = notice.read().replace("\r\n", "\n")
        missing = [c.name for c in components
                   if windows_notices.heading(c) not in text]
        if missing:
            sys.exit("windows_bundle.py: %s has no notice of:\n  %s"
                     % (options.check, "\n  ".join(missing)))
        print("%s covers the %d components that the link holds"
              % (options.check, len(components)))
        return

    beside, unknown = windows_inventory.packaged_components(
        [p for p in (options.translation,) if p], table)
    installer, unknown_installer = windows_inventory.packaged_components(
        [p for p in (options.installer_stub,) if p], table)
    if unknown or unknown_installer:
        sys.exit("windows_bundle.py: no row of %s covers %s"
                 % (options.table, ", ".join(unknown + unknown_installer)))
    if options.notice:
        write_text(options.notice, windows_notices.notice(
            "Third-party components of drinkcalc.exe", """
drinkcalc %s is free software under the MIT licence (LICENSE.txt). Linked
statically into drinkcalc.exe are the components below, as the program's link
map names them, but for Qt's Russian texts, qtbase_ru.qm, a file of their own
beside the program. Each is given with its version, where its source comes
from, its copyright and its licence; the texts of the licences follow, and
the GNU licences' are in LGPL-3.0.txt and GPL-3.0.txt. QT-NOTICE.txt says
where the source of Qt, of its translations and of the program is published.
""" % options.version, components + beside))
    if options.installer_notice:
        write_text(options.installer_notice, windows_notices.notice(
            "Third-party components of the installer", """
The installer of drinkcalc %s, and the uninstaller it leaves in the program's
folder (Uninstall.exe), are made with NSIS from the component below.
""" % options.version, installer))
    if options.sbom:
        subject = cyclonedx.component(
            "drinkcalc.exe", "drinkcalc", options.version, licence="MIT", kind="application",
            description="drinkcalc.exe, the program for 64-bit Windows")
        cyclonedx.write(options.sbom, cyclonedx.document(subject, [
            cyclonedx.component(c.ref, c.name, c.version, c.licence, c.copyright, c.purl,
                                description="from " + c.origin)
            for c in components]))


if __name__ == "__main__":
    main()
