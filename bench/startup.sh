#!/usr/bin/env bash
# bench/startup.sh [--runs N] [--idle SECONDS] [--settle SECONDS]: builds the release game and measures, in one run
# under Xvfb, its start-up, peak memory and idle CPU against a bare window of the same size and renderer. The starts
# are made as players make them, in the start scene; memory and idle CPU are measured in the first chapter's first
# room once it is in the pack, until then in the start scene too. Ends with 0 whatever the figures: it is a
# benchmark, not a test.
set -euo pipefail
QUARROW_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$QUARROW_ROOT/tools/setup.sh"
cd "$QUARROW_ROOT"

quarrow_build release
bin=build/release/bin
for program in quarrow bare-window quarrow-startup; do
    if [[ ! -x $bin/$program ]]; then
        quarrow_say "the build made no $bin/$program"
        exit 1
    fi
done
room=Start
[[ -n $(find resources/Scenes -name Level_P1.scene.yaml -print -quit) ]] && room=Level_P1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(
    quarrow_fresh_home "$scratch/home"
    export TMPDIR=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    quarrow_offline timeout --kill-after=10 900 \
        xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
        "$bin/quarrow-startup" --game "$bin/quarrow" --bare "$bin/bare-window" --scene Start --room "$room" "$@"
) </dev/null
