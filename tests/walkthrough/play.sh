#!/usr/bin/env bash
# Plays a walkthrough script with the driver on a fresh data folder, as a new player would start.
set -u
driver=$1
script=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
exec "$driver" --data-dir "$scratch/data" --size 1920x1080 "$script" </dev/null
