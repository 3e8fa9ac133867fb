# SPDX-License-Identifier: MIT
"""deb_sbom.py DEB OUTPUT: writes the CycloneDX SBOM of the Debian package
DEB: the program, and each package of its Depends at the version installed
where it was built, which is the one it was built against."""

import os
import re
import subprocess
import sys

# Nothing compiled is left beside the sources, whose tree stays clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cyclonedx  # noqa: E402


def field(deb, name):
    return subprocess.run(["dpkg-deb", "--field", deb, name], check=True,
                          capture_output=True, text=True).stdout.strip()


def installed(name):
    """The installed package NAME's version, architecture and source, or None."""
    result = subprocess.run(
        ["dpkg-query", "-W", "-f=${db:Status-Status}\t${Version}\t${Architecture}\t"
         "${source:Package}\t${source:Version}", name], capture_output=True, text=True)
    values = result.stdout.split("\t")
    if result.returncode != 0 or values[0] != "installed":
        return None
    return values[1:]


def dependency(relation):
    """The component of one relation of Depends: its first alternative that
    is installed."""
    for alternative in relation.split("|"):
        name = re.match(r"\s*([^\s(:]+)", alternative).group(1)
        found = installed(name)
        if found:
            version, arch, source, source_version = found
            return cyclonedx.component(
                name, name, version, purl=cyclonedx.deb_purl(name, version, arch),
                description="Debian package, from the source package %s %s"
                % (source, source_version))
    sys.exit("deb_sbom.py: no alternative of '%s' is installed, so the version the package "
             "was built against is unknown" % relation.strip())


def main(deb, output):
    relations = [relation for relation in field(deb, "Depends").split(",") if relation.strip()]
    components = [dependency(relation) for relation in relations]
    name, version, arch = (field(deb, key) for key in ("Package", "Version", "Architecture"))
    subject = cyclonedx.component(
        "%s_%s_%s.deb" % (name, version, arch), name, version, licence="MIT",
        kind="application", description=field(deb, "Description").splitlines()[0])
    cyclonedx.write(output, cyclonedx.document(subject, components))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
