#!/bin/sh
# SPDX-License-Identifier: MIT
# check_deb_sbom.sh SOURCE_DIR DEB_DIR: writes the SBOM of the .deb in
# DEB_DIR as script/package does and fails unless it is valid CycloneDX 1.6
# listing each package the .deb depends on at its installed version.
set -eu
source_dir=$1 deb=$(ls "$2"/*.deb)
python3 "$source_dir/script/lib/deb_sbom.py" "$deb" "$2/sbom.cdx.json"
exec "$source_dir/tests/packaging/check_sbom.py" "$2/sbom.cdx.json" --deb "$deb"
