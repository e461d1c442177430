# Shared steps of the project's commands: install what is missing, build, and give the program an
# X display and a Wine prefix of the project's own. Sourced, not run.

PROJECT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Another build folder, for a second checkout or a parallel run, can be named in the environment.
BUILD_DIR=${UNINSTALLPELLIMOR_BUILD_DIR:-$PROJECT_DIR/build}

PACKAGES=(
    cmake ninja-build python3 python3-pefile
    g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
    googletest wine wine64 fonts-wine xvfb xdotool x11-utils imagemagick clang-format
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

# Every C++ file of the project must read as the project's .clang-format writes it.
check_format() {
    local files=() differing
    mapfile -t files < <(find "$PROJECT_DIR" \( -path "$PROJECT_DIR/.git" -o -path "$PROJECT_DIR/build*" \) -prune \
        -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
    differing=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error.*/\1/p' | sort -u)
    [ -z "$differing" ] && return 0
    echo "These files differ from the project's .clang-format:" >&2
    echo "$differing" | sed "s|^$PROJECT_DIR/|  |" >&2
    echo "Fix with: clang-format -i FILE... (run from the project folder; clang-format reads .clang-format there)" >&2
    return 1
}

# Configures and builds one architecture into $BUILD_DIR/ARCH. Usage: build_arch ARCH [TARGET...]
build_arch() {
    local arch=$1 toolchain_sum stamp fresh=()
    shift
    # A build folder keeps the compilers that it was first configured with: when the toolchain files
    # differ from those of its last configuration, it starts afresh with the compilers they name now.
    toolchain_sum=$(cat "$PROJECT_DIR/cmake/mingw-common.cmake" "$PROJECT_DIR/cmake/mingw-$arch.cmake" | md5sum)
    stamp=$BUILD_DIR/$arch/toolchain.md5
    [ "$toolchain_sum" = "$(cat "$stamp" 2>/dev/null)" ] || fresh=(--fresh)
    cmake "${fresh[@]}" --no-warn-unused-cli -S "$PROJECT_DIR" -B "$BUILD_DIR/$arch" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PROJECT_DIR/cmake/mingw-$arch.cmake" \
        -DPRODUCT_EXECUTABLE="$BUILD_DIR/i686/UninstallPellimor.exe" >/dev/null || return 1
    echo "$toolchain_sum" >"$stamp"
    cmake --build "$BUILD_DIR/$arch" ${1:+--target "$@"}
}

# Both builds: i686 is the product, x86_64 the same sources with the tests, run under wine64.
# Target names, when given, build only those targets of each build. The product comes first: the
# test build's file checks and the benchmark read it.
build_all() {
    build_arch i686 "$@" && build_arch x86_64 "$@"
}

# Runs a command until it succeeds, at most TRIES times a tenth of a second apart; fails when it never
# does. Usage: wait_until TRIES COMMAND [ARGUMENT...]
wait_until() {
    local tries=$1
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

# Starts an Xvfb on a free display and exports DISPLAY; XVFB_PID names it. Xvfb picks the number
# itself and writes it once it accepts connections, so two runs on one machine never share one.
start_xvfb() {
    local number_file number
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    # The number arrives as one line; read fails until its newline is there.
    display_number_written() { read -r number <"$number_file"; }
    wait_until 100 display_number_written
    local status=$?
    rm -f "$number_file"
    [ $status -eq 0 ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$number"
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# Wine draws the caption buttons as letters of its own font Marlett ("r" is Close). Debian's
# fonts-wine puts it in a folder that this Wine does not read and fontconfig does not list, so
# without a link in the prefix the buttons show those letters in another font. Of Wine's fonts the
# prefix takes Marlett alone: with Wine's Tahoma, which the dialogs would then use in place of DejaVu
# Sans, the main dialog's lines are wider than the room their template gives them and lose words.
WINE_MARLETT=/usr/share/wine/fonts/marlett.ttf

# Creates the Wine prefix in $1 (when it is not there yet) and exports WINEPREFIX. With $2 set to
# "desktop", programs run in Wine's virtual desktop, which draws their title bars itself.
prepare_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        timeout 300 wineboot -i >/dev/null 2>&1 || { echo "wineboot failed for $WINEPREFIX" >&2; return 1; }
        timeout 60 wineserver -w
    fi
    ln -sf "$WINE_MARLETT" "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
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
