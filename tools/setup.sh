# Sourced by ./run, ./check and .ci/run after they set QUARROW_ROOT to the repository.
# It installs what tools/packages.txt lists, builds a preset quietly and runs programs cut off from the network.

quarrow_say() { printf 'quarrow: %s\n' "$*" >&2; }

quarrow_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$QUARROW_ROOT/tools/packages.txt"
}

quarrow_is_debian() {
    [[ -r /etc/os-release ]] && command -v dpkg-query >/dev/null && command -v apt-get >/dev/null || return 1
    local id
    id=$(. /etc/os-release && printf '%s %s' "${ID:-}" "${ID_LIKE:-}")
    [[ " $id " == *" debian "* || " $id " == *" ubuntu "* ]]
}

# Installs the listed packages that are missing. With all of them there, this is one dpkg-query call.
quarrow_install_packages() {
    local -a wanted missing=()
    mapfile -t wanted < <(quarrow_packages)
    if ! quarrow_is_debian; then
        quarrow_say "this script installs packages on Debian or Ubuntu only. Install these, or what your system calls them:"
        printf '  %s\n' "${wanted[@]}" >&2
        exit 1
    fi
    local -A installed=()
    local status name
    while read -r status name; do
        [[ $status == ii ]] && installed[$name]=1
    done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null)
    for name in "${wanted[@]}"; do
        [[ -n ${installed[$name]:-} ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0

    local -a root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            quarrow_say "these packages are missing, and installing them needs root:"
            printf '  %s\n' "${missing[@]}" >&2
            exit 1
        fi
        root=(sudo)
    fi
    quarrow_say "installing ${missing[*]}"
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# Configures the preset when it has never been, or when the presets changed (ninja re-runs CMake itself when a
# CMake file changes), then builds it. The output is kept in a log that is shown only when something fails.
quarrow_build() {
    local preset=$1
    local folder="$QUARROW_ROOT/build/$preset"
    local log="$folder/quarrow-build.log" stamp="$folder/quarrow-configured"
    mkdir -p "$folder"
    if [[ ! -f $folder/build.ninja || ! -f $stamp || $QUARROW_ROOT/CMakePresets.json -nt $stamp ]]; then
        quarrow_say "configuring build/$preset; the first build takes a few minutes"
        if ! (cd "$QUARROW_ROOT" && cmake --preset "$preset") >"$log" 2>&1; then
            cat "$log" >&2
            quarrow_say "configuring build/$preset failed"
            return 1
        fi
        touch "$stamp"
    fi
    if ! (cd "$QUARROW_ROOT" && cmake --build --preset "$preset" -- --quiet) >"$log" 2>&1; then
        cat "$log" >&2
        quarrow_say "building build/$preset failed"
        return 1
    fi
}

# Runs a command in a network of its own that holds only the loopback device, so nothing it does reaches beyond the
# machine. Where the system allows no such network, the command runs with every proxy variable pointing at a closed
# local port, and a warning.
quarrow_offline() {
    local -a unshare=(unshare --net)
    ((EUID == 0)) || unshare+=(--map-root-user)
    if "${unshare[@]}" true 2>/dev/null; then
        "${unshare[@]}" -- bash -c 'PATH=$PATH:/usr/sbin:/sbin ip link set lo up && exec "$@"' quarrow-offline "$@"
        return
    fi
    quarrow_say "warning: this system allows no private network namespace, so the network is only discouraged"
    local closed=http://127.0.0.1:9
    env http_proxy=$closed https_proxy=$closed all_proxy=$closed HTTP_PROXY=$closed HTTPS_PROXY=$closed \
        ALL_PROXY=$closed no_proxy=localhost,127.0.0.1,::1 NO_PROXY=localhost,127.0.0.1,::1 "$@"
}

# Points HOME and the XDG folders at a fresh folder, so a program under test reads no one's settings and leaves
# nothing behind. The caller removes the folder.
quarrow_fresh_home() {
    local home=$1
    mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
    chmod 700 "$home/runtime"
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
    export XDG_RUNTIME_DIR=$home/runtime
}
