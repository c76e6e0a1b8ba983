# Shared by ./play, ./check and the developer's scripts, which source it from the repository's root.

# missing_packages LIST...: prints the entries of the lists that are not installed.
missing_packages() {
    local package
    for package in $(sed 's/#.*//' "$@"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || echo "$package"
    done
}

# install_missing_packages [LIST...]: installs what the lists name and is missing; packages.txt by default.
# The developer's tools are in packages-dev.txt, which .ci/run, scripts/tidy and bench/fuzz add.
install_missing_packages() {
    local lists=("${@:-packages.txt}")
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian-like system: make sure that the equivalents of ${lists[*]} are installed." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "${lists[@]}")
    [ "${#missing[@]}" -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET DIRECTORY [TARGET...]
build() {
    local preset=$1 directory=$2
    shift 2
    [ -f "$directory/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$directory" ${1:+--target "$@"}
}
