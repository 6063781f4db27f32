#!/usr/bin/env bash
# Whole-process measurements in a real window under a virtual X server (software
# drawing, no GPU): launch to the first main-menu frame, and the CPU share over a
# fixed number of frames of the idle main menu and of a round waiting for a spin,
# each beside the same for an empty SDL window that clears and presents with
# vsync (the floor); with xdotool, also the CPU share while a swiped wheel spins.
# Usage: bench/window_measure.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
frames="${2:-600}"
for tool in Xvfb; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb)" >&2; exit 2; }
done
[ -x "$build/app/vortana" ] && [ -x "$build/bench/vortana_floor" ] ||
  { echo "build first: cmake --build --preset release" >&2; exit 2; }

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
data="$(mktemp -d)"
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

# run LABEL COMMAND...: prints LABEL launch_s cpu_percent fps
run() {
  local label="$1"; shift
  local start out first cpu wall drawn
  start="$(date +%s.%N)"
  out="$("$@" 2>/dev/null)"
  first="$(sed -n 's/^first_frame_realtime=\([0-9.]*\).*/\1/p' <<<"$out")"
  cpu="$(sed -n 's/.*cpu_seconds=\([0-9.]*\).*/\1/p' <<<"$out")"
  wall="$(sed -n 's/.*wall_seconds=\([0-9.]*\).*/\1/p' <<<"$out")"
  drawn="$(sed -n 's/.*drawn=\([0-9]*\).*/\1/p' <<<"$out")"
  awk -v l="$label" -v s="$start" -v f="$first" -v c="$cpu" -v w="$wall" -v d="$drawn" -v n="$frames" \
    'BEGIN { printf "%-22s launch %.3f s  cpu %6.1f %%  frames/s %5.1f  drawn %d of %d\n", l, f - s, 100 * c / w, n / w, d, n }'
}

echo "== $frames frames each, window 540 x 960, $(nproc) cores"
run "floor" "$build/bench/vortana_floor" "$frames"
run "main menu (first run)" "$build/app/vortana" --data-dir "$data/menu" --measure "$frames"
run "main menu (idle)" "$build/app/vortana" --data-dir "$data/menu" --measure "$frames"
run "round, waiting" "$build/app/vortana" --data-dir "$data/round" --scene SinglePlayer --measure "$frames"

# The wheel of a waiting round swiped by the pointer (a seeded game: the same
# drag every run); CPU and frames drawn a second over 3.5 s of its spin.
if command -v xdotool >/dev/null; then
  "$build/app/vortana" --data-dir "$data/spin" --scene SinglePlayer --seed 1 --measure 36000 \
    >"$data/spin.out" 2>/dev/null &
  game=$!
  sleep 4
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --pid "$game" | head -1)")"
  xdotool mousemove $((X + 120)) $((Y + 700)) mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((X + 120 + 50 * step)) $((Y + 700 + 5 * step))
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.25
  ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
  # "frame presented realtime" of the last progress line
  drawn() { sed -n 's/^progress frame=\([0-9]*\) presented=\([0-9]*\) realtime=\([0-9.]*\).*/\1 \2 \3/p' "$data/spin.out" | tail -1; }
  before="$(ticks)"
  drawn_before="$(drawn)"
  sleep 3.5
  after="$(ticks)"
  drawn_after="$(drawn)"
  kill "$game"
  wait "$game" 2>/dev/null || true
  awk -v a="$before" -v b="$after" -v hz="$(getconf CLK_TCK)" -v d0="$drawn_before" -v d1="$drawn_after" \
    'BEGIN { split(d0, p, " "); split(d1, q, " ");
             t = q[3] - p[3];
             printf "%-22s cpu %6.1f %% over 3.5 s  frames/s %5.1f  drawn/s %5.1f\n",
                    "round, wheel spinning", 100 * (b - a) / hz / 3.5,
                    (t > 0 ? (q[1] - p[1]) / t : 0), (t > 0 ? (q[2] - p[2]) / t : 0) }'
fi
