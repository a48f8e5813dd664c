# Debian packages the build needs; sourced by the build scripts.
BELMOR_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev zlib1g-dev ccache python3 clang-format sox ffmpeg libfluidsynth-dev fluid-soundfont-gm abcmidi"
# The fuzz targets' compiler with its libFuzzer and sanitizer runtimes (tests/fuzz/run-fuzz).
BELMOR_FUZZ_PACKAGES="clang libclang-rt-14-dev"

# Installs what is missing when run as root; otherwise names the one line to run.
belmor_need_packages() {
    local missing=""
    for p in $BELMOR_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "installing:$missing"
        DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null || return 1
    else
        echo "missing packages; run as root:  apt-get install -y$missing" >&2
        return 1
    fi
}
