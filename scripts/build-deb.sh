#!/usr/bin/env bash
# Builds the Debian package build-deb/quillet_<version>_<arch>.deb from the install rules and checks it with lintian
# when lintian is installed. Install the package with: sudo apt-get install ./build-deb/quillet_*.deb
#
# A package names its maintainer: set DEBFULLNAME and DEBEMAIL as for Debian's own tools, or pass
# -DQUILLET_MAINTAINER="Name <mail>". The maker's addresses are set the same way (see the README), e.g.
#   ./scripts/build-deb.sh -DQUILLET_HOME_PAGE=https://... -DQUILLET_SUPPORT_MAIL=...
# Arguments are passed to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-deps.sh
quillet_ensure_deps dpkg-dev file
build=build-deb
maintainer=()
[ -z "${DEBEMAIL:-}" ] || maintainer=(-DQUILLET_MAINTAINER="${DEBFULLNAME:-Quillet packager} <$DEBEMAIL>")
# Debian's hardening flags (stack protector, _FORTIFY_SOURCE, read-only relocations, immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DQUILLET_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "${maintainer[@]}" "$@" >/dev/null
if ! grep -q '^set(CPACK_PACKAGE_CONTACT ".*<.*@.*>")' "$build/CPackConfig.cmake"; then
    echo "A Debian package names its maintainer: set DEBFULLNAME and DEBEMAIL, or pass" >&2
    echo "-DQUILLET_MAINTAINER=\"Your Name <you@your-domain.tld>\" (or -DQUILLET_SUPPORT_MAIL=...)." >&2
    exit 1
fi
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/quillet_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillet_*.deb)
echo "$deb"
if command -v lintian >/dev/null; then
    lintian --info --display-info "$deb"
else
    echo "lintian is not installed (apt-get install lintian): the package was not checked" >&2
fi
