#!/usr/bin/env bash
# Start-up of kesh on a saved game against kesh-plain-window, a plain Qt window with what kesh's
# first window shows: each program is started RUNS times (offscreen, quitting as soon as its
# window shows); prints the median wall time and the peak resident memory of each, and kesh's
# ratio to the plain window for both.
#
#   bench/startup/measure.sh [BUILD_DIR] [RUNS]      (defaults: build/release, 20)
set -euo pipefail

build="${1:-build/release}"
runs="${2:-20}"
for program in kesh kesh-plain-window kesh-make-sample; do
  [ -x "$build/$program" ] || { echo "measure.sh: $build/$program is missing; build it first" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "measure.sh: /usr/bin/time is missing (Debian package: time)" >&2; exit 2; }

# The programs run from a scratch folder, and kesh keeps its settings file there.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build/kesh" "$build/kesh-plain-window" "$work/"
"$build/kesh-make-sample" "$work" >/dev/null
game="$work/SAMPLE.GM1"

export QT_QPA_PLATFORM=offscreen KESH_QUIT_WHEN_SHOWN=1 XDG_CONFIG_HOME="$work/config"

# One run: prints "<microseconds> <peak KB>".
run() {
  local start end
  start="${EPOCHREALTIME/./}"
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1
  end="${EPOCHREALTIME/./}"
  echo "$((end - start)) $(tail -n 1 "$work/peak")"
}

run "$work/kesh" "$game" >/dev/null # warm the file cache
run "$work/kesh-plain-window" >/dev/null
# Interleaved, so that both programs see the same load of a shared machine.
for ((i = 0; i < runs; i++)); do
  echo "kesh $(run "$work/kesh" "$game")"
  echo "plain $(run "$work/kesh-plain-window")"
done >"$work/runs"

# The median time is robust against the odd run slowed down by another process.
median() { awk -v name="$1" '$1 == name { print $2 }' "$work/runs" | sort -n | awk '{ a[NR] = $1 } END { print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
peak() { awk -v name="$1" '$1 == name && $3 > kb { kb = $3 } END { print kb }' "$work/runs"; }

awk -v runs="$runs" -v k="$(median kesh)" -v b="$(median plain)" -v km="$(peak kesh)" -v bm="$(peak plain)" 'BEGIN {
  printf "%d runs each, offscreen\n", runs
  printf "%-18s %18s %12s\n", "", "median start (ms)", "peak (KB)"
  printf "%-18s %18.1f %12d\n", "kesh SAMPLE.GM1", k / 1000, km
  printf "%-18s %18.1f %12d\n", "kesh-plain-window", b / 1000, bm
  printf "%-18s %18.2f %12.2f\n", "ratio", k / b, km / bm
}'
