#!/usr/bin/env bash
# Runs the fuzz targets of a TOLVARIN_FUZZ build (BUILD_DIR, default build-fuzz) side by side on
# seeds made from the shipped content and a save the game writes. FUZZ_TARGETS picks some of:
# save content richtext text.
#
# Exploring (the default): each target runs FUZZ_SECONDS (default 30) from a random seed, and
# what it learns stays in BUILD_DIR/fuzz/corpus/TARGET for the next run.
# Checking (CI: FUZZ_SEED=N): each target starts from the seeds alone and makes a fixed number
# of runs (about 30 s each here) from that seed, so each CI run tries nearly the same inputs
# whatever the machine's speed (only addresses and hash orders vary the paths a little), and an
# old fault found by a long run does not turn CI red at random; FUZZ_SECONDS caps a slow machine.
# An input that breaks a target is written to BUILD_DIR/fuzz/findings/TARGET/ and fails the script.
# FUZZ_ARGS adds libFuzzer flags (e.g. "-fork=2 -ignore_crashes=1" to go on past a finding).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-fuzz}"
read -r -a targets <<<"${FUZZ_TARGETS:-save content richtext text}"
declare -A checking_runs=([save]=300000 [content]=300000 [richtext]=100000 [text]=600000)
read -r -a extra <<<"${FUZZ_ARGS:-}"
work="$build_dir/fuzz"
rm -rf "$work/seeds"
"$build_dir/tests/fuzz/fuzz-seeds" "$work/seeds" "$root/content"
# Leaks are reported at exit; a crash stops at once with its input kept.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
pids=()
for t in "${targets[@]}"; do
  mode=(-max_total_time="${FUZZ_SECONDS:-30}")
  if [ -n "${FUZZ_SEED:-}" ]; then
    rm -rf "$work/corpus/$t"
    mode=(-seed="$FUZZ_SEED" -runs="${checking_runs[$t]}" -max_total_time="${FUZZ_SECONDS:-60}")
  fi
  mkdir -p "$work/corpus/$t" "$work/findings/$t"
  # Inputs that once broke a target, kept in the tree after their fault was mended.
  corpora=("$work/corpus/$t" "$work/seeds/$t")
  if [ -d "$root/tests/fuzz/regressions/$t" ]; then corpora+=("$root/tests/fuzz/regressions/$t"); fi
  "$build_dir/tests/fuzz/fuzz_$t" "${corpora[@]}" "${mode[@]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/findings/$t/" \
    "${extra[@]}" >"$work/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")"
  took="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$work/$t.log" | grep -o '[0-9]* second' || true)"
  cov="$(grep -o 'cov: [0-9]*' "$work/$t.log" | tail -1 || true)"
  echo "fuzz_$t: $status, ${runs:-?} runs${took:+ in $took(s)}, ${cov:-cov: ?}"
  if [ "$status" = FAILED ]; then tail -40 "$work/$t.log"; fi
done
exit "$failed"
