#!/usr/bin/env bash
# Builds the Debian package build-deb/quillet_<version>_<arch>.deb from the install rules.
# Install it with: sudo apt-get install ./build-deb/quillet_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-deps.sh
quillet_ensure_deps dpkg-dev file
quillet_build build-deb -DQUILLET_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
(cd build-deb && cpack -G DEB >/dev/null)
ls build-deb/quillet_*.deb
