# Installs the Debian packages Quillet needs to build, run and test, when they are missing. Sourced by run.sh, test.sh
# and the other scripts. With everything present it only asks dpkg, so it needs neither the network nor root. When
# something is missing, root installs it (waiting for another package manager's lock rather than failing); anyone
# else is told what to install.
#
# The names are the real packages, never the virtual names some of them provide (qt6-svg-dev provides
# libqt6svg6-dev, but dpkg knows nothing installed under that name).
# python3 runs the manual's generator; coinor-libclp-dev is the cut plan's LP solver.
quillet_build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev python3
    coinor-libclp-dev)
# The suite's extras: GoogleTest, the fonts the window tests measure, pdftotext for the print test, the AppStream and
# desktop-entry validators, and for the screen reader's test a virtual display, a D-Bus session with the
# accessibility bus, and the bus's Python bindings.
quillet_test_packages=(libgtest-dev fonts-dejavu-core poppler-utils appstream desktop-file-utils
    xvfb dbus-daemon at-spi2-core python3-pyatspi)
# Seconds apt-get waits for the package manager's lock held by another program.
quillet_apt_lock_timeout=${QUILLET_APT_LOCK_TIMEOUT:-600}

# Prints the given packages that are not installed, one a line.
quillet_missing_packages() {
    local p
    for p in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || echo "$p"
    done
}

# quillet_ensure_deps [more packages...]: the build packages and the given ones.
quillet_ensure_deps() {
    # Not a Debian system: nothing to ask; CMake's package search says what is missing.
    command -v dpkg-query >/dev/null 2>&1 || return 0
    local missing
    mapfile -t missing < <(quillet_missing_packages "${quillet_build_packages[@]}" "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Quillet needs these Debian packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]} ..." >&2
    local apt=(apt-get -o "DPkg::Lock::Timeout=$quillet_apt_lock_timeout" -y -qq)
    # apt-get waits for dpkg's lock by itself, but "update" gives up at once on the lock of the package lists.
    local waited=0 said
    until said="$(DEBIAN_FRONTEND=noninteractive "${apt[@]}" update 2>&1)"; do
        if ! grep -q "Could not get lock" <<<"$said" || [ "$waited" -ge "$quillet_apt_lock_timeout" ]; then
            echo "$said" >&2
            return 1
        fi
        [ "$waited" -gt 0 ] || echo "Waiting for another package manager to finish ..." >&2
        sleep 5
        waited=$((waited + 5))
    done
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install --no-install-recommends "${missing[@]}" >&2
}

quillet_build() {
    local build_dir="$1"
    shift
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}
