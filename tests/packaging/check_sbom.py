#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""check_sbom.py SBOM [--qt-spdx SPDX] [--deb DEB]: fails unless SBOM is a
valid CycloneDX 1.6 document by the schema that cyclonedx-python-lib keeps
(which is first shown to refuse a broken copy), every component has a
package URL, and
  --qt-spdx: every component has a licence, and Qt's modules and each
    library that Qt's build bundles, as the SPDX document of that build
    gives them, are in it at their versions and with their licences (Qt's
    own code under the LGPL-3.0);
  --deb: each package that the Debian package DEB depends on is in it at
    the version installed here, which it was built against."""

import argparse
import json
import re
import subprocess
import sys

from cyclonedx.schema import SchemaVersion
from cyclonedx.validation.json import JsonStrictValidator


def fail(message):
    sys.exit("check_sbom.py: %s" % message)


def spdx_packages(path):
    """Each package of an SPDX tag-value document as a dict of its first
    values, the <text> ones left out, and the path in Qt's source its
    package URL names."""
    packages, current = [], None
    with open(path, encoding="utf-8") as document:
        for line in document:
            key, separator, value = line.rstrip("\n").partition(": ")
            if key == "PackageName":
                current = {}
                packages.append(current)
            if current is not None and separator:
                current.setdefault(key, value)
                if key == "ExternalRef" and "pkg:github/qt/" in value and "#" in value:
                    current["subpath"] = value.partition("#")[2]
    return packages


def check_qt(components, spdx):
    for component in components:
        if not component.get("licenses"):
            fail("%s has no licence" % component["name"])
    packages = spdx_packages(spdx)
    (qt_version,) = {p["PackageVersion"] for p in packages if p["PackageName"] == "Core"}
    expected = [("Qt " + name, qt_version, "LGPL-3.0-only") for name in ("Core", "Gui", "Widgets")]
    for package in packages:
        if re.fullmatch(r"Bundled\w+", package["PackageName"]):
            expected.append((package["subpath"], package["PackageVersion"],
                             package["PackageLicenseConcluded"]))
    for key, version, licence in expected:
        if not any((c["name"] == key or c.get("purl", "").endswith("#" + str(key)))
                   and c.get("version") == version
                   and c["licenses"] == [{"expression": licence}] for c in components):
            fail("no component %s %s under %s" % (key, version, licence))
    print("Qt and the %d libraries its build bundles are in it at their versions"
          % (len(expected) - 3))


def check_deb(components, deb):
    depends = subprocess.run(["dpkg-deb", "--field", deb, "Depends"], check=True,
                             capture_output=True, text=True).stdout
    names = [re.match(r"\s*([^\s(|:]+)", r).group(1) for r in depends.split(",") if r.strip()]
    for name in names:
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], check=True,
                                 capture_output=True, text=True).stdout
        if not any(c["name"] == name and c.get("version") == version for c in components):
            fail("no component %s %s, which the package depends on" % (name, version))
    print("the %d packages it depends on are in it at the installed versions" % len(names))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sbom")
    parser.add_argument("--qt-spdx")
    parser.add_argument("--deb")
    options = parser.parse_args()
    with open(options.sbom, encoding="utf-8") as document:
        text = document.read()
    validator = JsonStrictValidator(SchemaVersion.V1_6)
    broken = text.replace('"bomFormat"', '"unknownField": 1, "bomFormat"', 1)
    if validator.validate_str(broken) is None:
        fail("the validator takes a document with a field CycloneDX does not have")
    error = validator.validate_str(text)
    if error is not None:
        fail("%s is no valid CycloneDX 1.6: %s" % (options.sbom, error))
    bom = json.loads(text)
    if bom["specVersion"] != "1.6":
        fail("specVersion is %s" % bom["specVersion"])
    components = bom["components"]
    for component in components:
        if not component.get("purl"):
            fail("%s has no package URL" % component["name"])
    print("%s: valid CycloneDX 1.6, %d components, each with a package URL"
          % (options.sbom, len(components)))
    if options.qt_spdx:
        check_qt(components, options.qt_spdx)
    if options.deb:
        check_deb(components, options.deb)


if __name__ == "__main__":
    main()
