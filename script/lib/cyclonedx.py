# SPDX-License-Identifier: MIT
"""The CycloneDX 1.6 JSON documents of the release's binaries, the same bytes
from the same inputs: the serial number is derived from the content, and no
time is written, which a tree built before would keep from an earlier
commit."""

import json
import urllib.parse
import uuid


def deb_purl(name, version, arch, subpath=None):
    """The package URL of a Debian package (arch "source" for a source
    package), with a path inside it when given."""
    purl = "pkg:deb/debian/%s@%s?arch=%s" % (
        urllib.parse.quote(name, safe=""), urllib.parse.quote(version, safe=""), arch)
    if subpath:
        purl += "#" + "/".join(urllib.parse.quote(part, safe="") for part in subpath.split("/"))
    return purl


def component(ref, name, version=None, licence=None, copyright=None, purl=None,
              kind="library", description=None):
    """One component; what is unknown is left out rather than guessed."""
    entry = {"type": kind, "bom-ref": ref, "name": name}
    if version:
        entry["version"] = version
    if description:
        entry["description"] = description
    if licence:
        entry["licenses"] = [{"expression": licence}]
    if copyright:
        entry["copyright"] = copyright
    if purl:
        entry["purl"] = purl
    return entry


def document(subject, components):
    """The document describing SUBJECT, a component of type application,
    made of COMPONENTS, on which it depends."""
    body = {
        "metadata": {"component": subject},
        "components": components,
        "dependencies": [
            {"ref": subject["bom-ref"], "dependsOn": [entry["bom-ref"] for entry in components]}
        ] + [{"ref": entry["bom-ref"]} for entry in components],
    }
    serial = uuid.uuid5(uuid.NAMESPACE_URL, json.dumps(body, sort_keys=True))
    return {
        "bomFormat": "CycloneDX",
        "specVersion": "1.6",
        "serialNumber": serial.urn,
        "version": 1,
        **body,
    }


def write(path, doc):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        json.dump(doc, out, indent=2, ensure_ascii=False)
        out.write("\n")
