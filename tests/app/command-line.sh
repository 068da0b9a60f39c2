#!/usr/bin/env bash
# Runs the game with bad options and settings and checks each ends with one line and the right status.
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

expect() {
    local status=$1 pattern=$2
    shift 2
    local output code
    output=$("$@" 2>&1 </dev/null)
    code=$?
    local lines
    lines=$(printf '%s' "$output" | grep -c '')
    if [[ $code -ne $status || $lines -ne 1 || $output != *"$pattern"* ]]; then
        echo "FAIL: $* gave status $code and $lines line(s): $output (wanted $status and \"$pattern\")"
        failed=1
    fi
}

expect 2 "not expected" "$game" --bogus
expect 2 "--size" "$game" --size huge
expect 2 "--data-dir" "$game" --data-dir ""
expect 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 1 --data-dir "$scratch/a"
[[ -e $scratch/a ]] && { echo "FAIL: the data folder was made without a display"; failed=1; }
touch "$scratch/file"
expect 1 "data folder" env SDL_VIDEODRIVER=dummy "$game" --frames 1 --data-dir "$scratch/file/sub"
expect 1 "no scene" env SDL_VIDEODRIVER=dummy "$game" --frames 1 --scene Nowhere --data-dir "$scratch/b"
[[ -e $scratch/b ]] && { echo "FAIL: the data folder was made for a scene that is not there"; failed=1; }
expect 1 "--resources" env SDL_VIDEODRIVER=dummy "$game" --frames 1 --resources "$scratch/none" --data-dir "$scratch/c"
mkdir -p "$scratch/d"
env SDL_VIDEODRIVER=dummy "$game" --frames 100000 --data-dir "$scratch/d" </dev/null 2>/dev/null &
first=$!
sleep 1
expect 1 "another copy" env SDL_VIDEODRIVER=dummy "$game" --frames 1 --data-dir "$scratch/d"
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null
# The start-up benchmark's line: once, at the first frame shown, on the monotonic clock.
report=$(env SDL_VIDEODRIVER=dummy "$game" --frames 3 --report-first-frame --data-dir "$scratch/e" 2>/dev/null </dev/null)
[[ $report =~ ^first-frame\ [0-9]+$ ]] || { echo "FAIL: --report-first-frame printed \"$report\""; failed=1; }
version=$("$game" --version)
[[ $version == "quarrow 1.0.0" ]] || { echo "FAIL: --version gave $version"; failed=1; }
if ((failed)); then
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
