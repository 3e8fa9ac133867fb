# SPDX-License-Identifier: MIT
"""What drinkcalc.exe holds besides its own code, read from its link's map:
each input file that kept a section once the linker had dropped the unused
ones belongs to the program's build tree, to the static Qt, or to a Debian
package of the cross toolchain. A Qt file is traced through the SPDX
document of Qt's own build to its module and the third-party code that
module carries, whose qt_attribution.json entries in Qt's source give the
licence files; a file of the toolchain is matched against a table of
components (components.tsv) and takes its version and copyright file
from its Debian package. A file that none of them claims is an error: the
packages would ship code without its notice."""

import dataclasses
import fnmatch
import json
import os
import re
import subprocess

import cyclonedx


@dataclasses.dataclass
class Component:
    ref: str
    name: str
    version: str | None
    licence: str
    copyright: str | None
    purl: str | None
    origin: str
    # (title, text) of each licence text that goes with it
    texts: list
    credit: str | None = None


def linked_files(map_path):
    """The input files of the link with a section that the program kept,
    archives for their members, as the map names them."""
    files = set()
    entry = re.compile(r"^\s+(?:\S+\s+)?0x[0-9a-fA-F]+\s+0x([0-9a-fA-F]+)\s+(\S+)$")
    in_memory_map = False
    with open(map_path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if not in_memory_map:
                in_memory_map = line.startswith("Linker script and memory map")
                continue
            found = entry.match(line)
            if not found or int(found.group(1), 16) == 0:
                continue
            name = re.sub(r"\([^()]*\)$", "", found.group(2))
            # Sections that the linker script fills itself name no file.
            if re.search(r"\.(a|o|obj|res)$", name):
                files.add(name)
    return sorted(files)


def read_spdx(path):
    """The records of an SPDX 2 tag-value document (packages, files,
    licences), each a dict of lists, and its relationships as triples."""
    records, relationships, current = [], [], None
    with open(path, encoding="utf-8") as document:
        lines = iter(document.read().split("\n"))
    for line in lines:
        key, separator, value = line.partition(": ")
        if not separator:
            continue
        if value.startswith("<text>"):
            value = value[len("<text>"):]
            while "</text>" not in value:
                value += "\n" + next(lines)
            value = value[:value.index("</text>")]
        if key == "Relationship":
            relationships.append(tuple(value.split()))
            continue
        if key in ("PackageName", "FileName", "LicenseID"):
            current = {}
            records.append(current)
        if current is not None:
            current.setdefault(key, []).append(value)
    return records, relationships


def spdx_ids(expression):
    return [word for word in re.split(r"[\s()]+", expression)
            if word and word not in ("AND", "OR", "WITH")]


def chosen_qt_licence(expression):
    """The terms Qt's own code comes under here: of Qt's alternatives, the
    LGPL-3.0 where it is one, else what remains once Qt's commercial licence
    is taken out."""
    alternatives = [part.strip() for part in expression.split(" OR ")]
    if "LGPL-3.0-only" in alternatives:
        return "LGPL-3.0-only"
    rest = [part for part in alternatives if part != "LicenseRef-Qt-Commercial"]
    return " OR ".join(rest)


def max_year(text):
    years = re.findall(r"(?<!\d)(?:19|20)\d\d(?!\d)", text or "")
    return max(years) if years else None


class QtBuild:
    """The static Qt: its prefix, the SPDX document its build installed,
    and the unpacked Debian source it was built from."""

    def __init__(self, prefix, source_tree, source_package, source_version):
        self.prefix = os.path.normpath(prefix)
        self.source_tree = source_tree
        self.source_package = source_package
        self.source_version = source_version
        (spdx,) = [os.path.join(self.prefix, "sbom", name)
                   for name in os.listdir(os.path.join(self.prefix, "sbom"))
                   if name.endswith(".spdx")]
        records, relationships = read_spdx(spdx)
        self.packages = {r["SPDXID"][0]: r for r in records if "PackageName" in r}
        self.licences = {r["LicenseID"][0]: r["ExtractedText"][0]
                         for r in records if "LicenseID" in r}
        files = {r["SPDXID"][0]: r["FileName"][0] for r in records if "FileName" in r}
        self.file_package = {}
        self.depends = {}
        for subject, kind, target in (r for r in relationships if len(r) == 3):
            if kind == "CONTAINS" and target in files:
                self.file_package[files[target]] = subject
            elif kind == "DEPENDS_ON":
                self.depends.setdefault(subject, []).append(target)
        self.by_name = {p["PackageName"][0]: spdx_id for spdx_id, p in self.packages.items()}

    def holds(self, path):
        return path.startswith(self.prefix + os.sep)

    def package_of(self, path):
        """The SPDX id of the Qt package a file of the prefix belongs to: the
        document names the libraries it installs; the entry point's library
        and the objects a static link takes from objects-<config>/<target>_...
        it does not, and their target names it."""
        relative = "./" + os.path.relpath(path, self.prefix)
        if relative in self.file_package:
            return self.file_package[relative]
        library = re.match(r"libQt6(\w+)\.a$", os.path.basename(path))
        objects = re.search(r"/objects-[^/]+/([A-Za-z0-9]+?)(?:_init|_resources_\d+)?/", relative)
        target = library.group(1) if library else objects.group(1) if objects else None
        for name in (target, "%sPrivate" % target):
            if name in self.by_name:
                return self.by_name[name]
        return None

    def attribution(self, package):
        """The qt_attribution.json entry a package was made from, and the
        folder of that file, or None for Qt's own modules."""
        comment = package.get("PackageComment", [""])[0]
        source = re.search(r"Information extracted from:\s*/src_dir/[^/]+/(\S+)", comment)
        if not source:
            return None, None
        index = int(re.search(r"Entry index:\s*(\d+)", comment).group(1))
        path = os.path.join(self.source_tree, source.group(1))
        # Some of Qt's files hold tabs and line ends inside their strings.
        with open(path, encoding="utf-8") as attribution:
            entries = json.load(attribution, strict=False)
        entries = entries if isinstance(entries, list) else [entries]
        return entries[index], os.path.dirname(path)

    def licence_text(self, spdx_id):
        path = os.path.join(self.source_tree, "LICENSES", spdx_id + ".txt")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as text:
                return text.read()
        return self.licences[spdx_id]

    def component(self, spdx_id):
        package = self.packages[spdx_id]
        name = package["PackageName"][0]
        version = package.get("PackageVersion", [None])[0]
        version = None if version in (None, "unknown", "NOASSERTION") else version
        copyright = package.get("PackageCopyrightText", [None])[0]
        subpath = next((re.sub(r".*#", "", ref) for ref in package.get("ExternalRef", [])
                        if "pkg:github/qt/" in ref and "#" in ref), None)
        entry, folder = self.attribution(package)
        if folder:
            subpath = os.path.relpath(folder, self.source_tree)
        if entry is None:
            licence = chosen_qt_licence(package["PackageLicenseDeclared"][0])
            name = "Qt %s" % re.sub(r"Private$", "", name)
            # The LGPL's text and the GPL's go beside the program as files.
            texts = [(i, self.licence_text(i)) for i in spdx_ids(licence)
                     if i not in ("LGPL-3.0-only", "GPL-3.0-only")]
        else:
            licence = package["PackageLicenseConcluded"][0]
            name = entry.get("Name", name)
            files = entry.get("LicenseFile") or []
            files = [files] if isinstance(files, str) else files
            if files:
                texts = []
                for file in files:
                    path = os.path.normpath(os.path.join(folder, file))
                    with open(path, encoding="utf-8") as text:
                        texts.append((os.path.relpath(path, self.source_tree), text.read()))
            else:
                texts = [(i, self.licence_text(i)) for i in spdx_ids(licence)]
        credit = None
        if "FTL" in spdx_ids(licence):
            # The FreeType licence asks for this line, with the year of the
            # FreeType code in use.
            credit = ("Portions of this software are copyright \u00a9 %s The FreeType Project "
                      "(www.freetype.org). All rights reserved." % max_year(copyright))
        return Component(
            ref="qt:" + name, name=name, version=version, licence=licence, copyright=copyright,
            purl=cyclonedx.deb_purl(self.source_package, self.source_version, "source", subpath),
            origin="the Debian source package %s %s" % (self.source_package, self.source_version),
            texts=texts, credit=credit)

    def components(self, files):
        """The components of the Qt files of the link, each module with the
        third-party code it carries; None for a file the document lacks."""
        found, unknown = {}, []
        for path in files:
            package = self.package_of(path)
            if package is None:
                unknown.append(path)
                continue
            attributions = [d for d in self.depends.get(package, []) if "-Attribution-" in d]
            for spdx_id in [package] + attributions:
                component = self.component(spdx_id)
                # A header module's copy of an attribution is the same code.
                found.setdefault(component.name, component)
        return list(found.values()), unknown


def debian_packages(paths):
    """The Debian package that installed each path, where one did."""
    result = subprocess.run(["dpkg", "-S"] + list(paths), capture_output=True, text=True)
    owners = {}
    for line in result.stdout.splitlines():
        package, _, path = line.partition(": ")
        owners[path] = package.split(":")[0]
    return owners


def debian_package(name):
    """Version, source package, source version and copyright file of an
    installed Debian package."""
    fields = subprocess.run(
        ["dpkg-query", "-W", "-f=${Version}\t${source:Package}\t${source:Version}", name],
        check=True, capture_output=True, text=True).stdout.split("\t")
    with open("/usr/share/doc/%s/copyright" % name, encoding="utf-8") as copyright:
        return fields[0], fields[1], fields[2], copyright.read()


def read_table(path):
    """The rows of the table of linked components: the Debian package, a
    glob of file names, the component and its licence."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.strip() and not line.startswith("#"):
                rows.append(line.rstrip("\n").split("\t"))
    return rows


def packaged_components(paths, table):
    """The components of files that Debian packages installed, by the
    table's first row that names the file's package and matches its name;
    the files no row claims."""
    owners = debian_packages(paths)
    found, unknown = {}, []
    for path in paths:
        package = owners.get(path)
        row = next((r for r in table if r[0] == package
                    and fnmatch.fnmatch(os.path.basename(path), r[1])), None)
        if row is None:
            unknown.append("%s (%s)" % (path, package or "no Debian package"))
            continue
        _, _, name, licence = row
        if name not in found:
            version, source, source_version, copyright = debian_package(package)
            found[name] = Component(
                ref="deb:" + name, name=name, version=re.sub(r"-[^-]*$", "", version),
                licence=licence, copyright=None,
                purl=cyclonedx.deb_purl(source, source_version, "source"),
                origin="the Debian package %s %s, from the source package %s %s"
                % (package, version, source, source_version),
                texts=[("the copyright file of Debian's %s" % package, copyright)])
    return list(found.values()), unknown


def inventory(map_path, build_dir, qt, table):
    """The components of drinkcalc.exe and the linked files that none
    claims."""
    qt_files, other = [], []
    for name in linked_files(map_path):
        path = os.path.normpath(os.path.join(build_dir, name))
        if path.startswith(os.path.normpath(build_dir) + os.sep):
            continue  # the program's own
        (qt_files if qt.holds(path) else other).append(path)
    qt_components, qt_unknown = qt.components(qt_files)
    runtime, runtime_unknown = packaged_components(other, table)
    return qt_components + runtime, qt_unknown + runtime_unknown
