#!/usr/bin/env bash
# Plays the online walkthrough: starts the stand-in service at the clock of the script's first `clock` line, lays the
# online pack and the settings that point at the service over the shipped pack, and drives the game on a fresh data
# folder from a scratch folder, where the service's output is overlay/service.out.
set -u
driver=$1
service=$2
script=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../tools/online/service.sh"
scratch=$(mktemp -d)
trap 'quarrow_stop_service; rm -rf "$scratch"' EXIT
clock=$(sed -n 's/^clock //p' "$script" | head -n 1)
if ! quarrow_start_service "$service" "$scratch/overlay" ${clock:+--clock "$clock"} >/dev/null; then
    echo "online.sh: the stand-in service did not start" >&2
    exit 1
fi
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
cd "$scratch"
"$driver" "$script" --data-dir "$scratch/data" --size 1920x1080 --resources "$quarrow_online_pack" \
    --resources "$scratch/overlay" </dev/null
