# Shared by the scripts: changes to the project's root and offers `need` and `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need <Debian package>...: installs those that are missing, as root or through sudo. Without either, it names
# them in a command for root to run, and stops.
need() {
    local package missing=() as_root=() log
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: assuming that the equivalents of $* are installed." >&2
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some Debian packages are missing. Please install them as root, then run this again:" >&2
            echo "    apt-get update && apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    if ! log=$("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y \
        --no-install-recommends "${missing[@]}" 2>&1); then
        echo "$log" >&2
        return 1
    fi
}

# build <preset> [option for cmake --build]...: quiet unless it fails.
build() {
    local log
    need g++ cmake ninja-build
    echo "Building in build/$1" >&2
    if ! log=$({ cmake --preset "$1" && cmake --build --preset "$@"; } 2>&1); then
        echo "$log" >&2
        return 1
    fi
}
