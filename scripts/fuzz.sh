#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz", clang) and runs one of them, or all of
# them one after the other, for SECONDS each:
#   scripts/fuzz.sh TARGET|all SECONDS
# Targets: single_save preferences ads_settings category used_puzzles content_check
# driver utf8. The seed corpus fuzz/corpus/TARGET stays as it is; new inputs go to
# build/fuzz/corpus/TARGET, crashes to build/fuzz/crashes/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(single_save preferences ads_settings category used_puzzles content_check driver utf8)
which=${1:-}
seconds=${2:-60}
if [ -z "$which" ]; then
  echo "usage: $0 TARGET|all SECONDS  (targets: ${targets[*]})" >&2
  exit 2
fi
if [ "$which" != all ]; then
  case " ${targets[*]} " in *" $which "*) targets=("$which") ;; *)
    echo "unknown target $which (targets: ${targets[*]})" >&2; exit 2 ;;
  esac
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j6 --target "${targets[@]/#/fuzz_}"
status=0
for t in "${targets[@]}"; do
  work=build/fuzz/corpus/$t
  crashes=build/fuzz/crashes/$t
  mkdir -p "$work" "$crashes"
  echo "== $t for ${seconds}s" >&2
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -rss_limit_mb=2048 -dict=fuzz/json.dict -artifact_prefix="$crashes/" -print_final_stats=1 \
      "$work" "fuzz/corpus/$t" 2> "build/fuzz/$t.log"; then
    echo "!! $t found a fault: see build/fuzz/$t.log and $crashes/" >&2
    status=1
  fi
  grep -E "^stat::number_of_executed_units|Done [0-9]+ runs" "build/fuzz/$t.log" >&2 || true
done
exit $status
