# Sourced by ./run --online and by the online walkthrough: starts the stand-in service and writes the settings that
# point the game at it into a folder to be laid over the pack, beside the online pack (tools/online/pack) whose start
# enters the health notice.
#
#   quarrow_start_service SERVICE OVERLAY [service options...]
#     starts SERVICE in the background, its output in OVERLAY/service.out, and writes OVERLAY/ServiceConfig.yaml and
#     OVERLAY/AntiSetting.yaml; sets service_pid and service_root. Returns 1 when the service did not start.
#   quarrow_stop_service
#     stops it.

quarrow_online_pack=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/pack
service_pid=
service_root=

quarrow_start_service() {
    local service=$1 overlay=$2
    shift 2
    mkdir -p "$overlay"
    # The stand-in prints its address, then every SMS code it sends, as a phone would show them.
    "$service" --authority "$overlay/authority.pem" "$@" > >(tee "$overlay/service.out") &
    service_pid=$!
    service_root=
    local _
    for _ in $(seq 100); do
        service_root=$(sed -n 's/^listening on //p' "$overlay/service.out" 2>/dev/null)
        [[ -n $service_root ]] && break
        kill -0 "$service_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n $service_root ]] || return 1
    cat >"$overlay/ServiceConfig.yaml" <<SETTINGS
url: $service_root
projectName: fennic
authorityFile: $overlay/authority.pem
SETTINGS
    cat >"$overlay/AntiSetting.yaml" <<SETTINGS
projectName: quarrow
isAntiDataUrl: $service_root/fennic/projectAntiAddictionSetting
isOfflineMode: false
authorityFile: $overlay/authority.pem
SETTINGS
}

quarrow_stop_service() {
    if [[ -n $service_pid ]]; then
        kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null
    fi
    service_pid=
}
