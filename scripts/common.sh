# Shared steps of the project's commands: install what is missing, build, and give the program an
# X display and a Wine prefix of the project's own. Sourced, not run.

PROJECT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Another build folder, for a second checkout or a parallel run, can be named in the environment.
BUILD_DIR=${UNINSTALLPELLIMOR_BUILD_DIR:-$PROJECT_DIR/build}

PACKAGES=(
    cmake ninja-build python3 python3-pefile
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
    googletest wine wine64 fonts-wine xvfb xdotool x11-utils imagemagick
)

install_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Both builds: i686 is the product, x86_64 the same sources with the tests, run under wine64.
# Target names, when given, build only those targets of each build.
build_all() {
    local arch
    for arch in i686 x86_64; do
        # The test build checks the product's file, which the i686 build has just made.
        cmake -S "$PROJECT_DIR" -B "$BUILD_DIR/$arch" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$PROJECT_DIR/cmake/mingw-$arch.cmake" \
            -DPRODUCT_EXECUTABLE="$BUILD_DIR/i686/UninstallPellimor.exe" >/dev/null || return 1
        cmake --build "$BUILD_DIR/$arch" ${1:+--target "$@"} || return 1
    done
}

# Starts an Xvfb on the first free display and exports DISPLAY; XVFB_PID names it.
start_xvfb() {
    local number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$number"
    local tries=0
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start on $DISPLAY" >&2
            return 1
        fi
        sleep 0.1
    done
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# Creates the Wine prefix in $1 (when it is not there yet) and exports WINEPREFIX. With $2 set to
# "desktop", programs run in Wine's virtual desktop, which draws their title bars itself.
prepare_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        timeout 300 wineboot -i >/dev/null 2>&1 || { echo "wineboot failed for $WINEPREFIX" >&2; return 1; }
        timeout 60 wineserver -w
    fi
    if [ "${2:-}" = desktop ]; then
        timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        timeout 60 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
        # The desktop already running was made before the setting: let the next start make it anew.
        timeout 60 wineserver -k
        timeout 60 wineserver -w
    fi
}

stop_wine() {
    [ -n "${WINEPREFIX:-}" ] && timeout 30 wineserver -k 2>/dev/null
    return 0
}
