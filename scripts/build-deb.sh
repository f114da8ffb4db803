#!/usr/bin/env bash
# Builds the Debian package build-deb/quillet_<version>_<arch>.deb from the install rules and checks it with lintian
# when lintian is installed. Install the package with: sudo apt-get install ./build-deb/quillet_*.deb
#
# A packager sets the maker's addresses and their own name here, e.g.
#   ./scripts/build-deb.sh -DQUILLET_HOME_PAGE=https://... -DQUILLET_SUPPORT_MAIL=... -DQUILLET_MAINTAINER="Name <mail>"
# (see the README). Arguments are passed to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-deps.sh
quillet_ensure_deps dpkg-dev file
# Debian's hardening flags (stack protector, _FORTIFY_SOURCE, read-only relocations, immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
quillet_build build-deb -DQUILLET_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@"
rm -f build-deb/quillet_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/quillet_*.deb)
echo "$deb"
if command -v lintian >/dev/null; then
    lintian --info --display-info "$deb"
else
    echo "lintian is not installed (apt-get install lintian): the package was not checked" >&2
fi
