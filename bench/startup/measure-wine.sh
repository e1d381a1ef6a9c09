#!/usr/bin/env bash
# Start-up of kesh.exe on a saved game against kesh-plain-window.exe under Wine, as measure.sh
# measures the Linux programs: each started RUNS times, offscreen, quitting as soon as its window
# shows, with one wineserver up throughout; prints the median wall time of each and the ratio.
#
#   bench/startup/measure-wine.sh [BUILD_DIR] [RUNS]      (defaults: build/windows, 20)
set -euo pipefail

build="${1:-build/windows}"
runs="${2:-20}"
for program in kesh.exe kesh-plain-window.exe kesh-make-sample.exe; do
  [ -f "$build/$program" ] || { echo "measure-wine.sh: $build/$program is missing; build it first" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build/kesh.exe" "$build/kesh-plain-window.exe" "$work/"
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  WINEQT_QPA_PLATFORM=offscreen KESH_QUIT_WHEN_SHOWN=1
# One server for every run, up before the prefix is made.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot --init >/dev/null 2>&1
wine "$build/kesh-make-sample.exe" "$(winepath -w "$work")" >/dev/null
game="$(winepath -w "$work/SAMPLE.GM1")"

run() {
  local start end
  start="${EPOCHREALTIME/./}"
  wine "$@" >/dev/null 2>&1
  end="${EPOCHREALTIME/./}"
  echo "$((end - start))"
}
run "$work/kesh.exe" "$game" >/dev/null # warm the file cache and the prefix
run "$work/kesh-plain-window.exe" >/dev/null
for ((i = 0; i < runs; i++)); do
  echo "kesh $(run "$work/kesh.exe" "$game")"
  echo "plain $(run "$work/kesh-plain-window.exe")"
done >"$work/runs"

median() { awk -v name="$1" '$1 == name { print $2 }' "$work/runs" | sort -n | awk '{ a[NR] = $1 } END { print NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
awk -v runs="$runs" -v k="$(median kesh)" -v b="$(median plain)" 'BEGIN {
  printf "%d runs each under Wine, offscreen\n", runs
  printf "%-22s %18s\n", "", "median start (ms)"
  printf "%-22s %18.1f\n", "kesh.exe SAMPLE.GM1", k / 1000
  printf "%-22s %18.1f\n", "kesh-plain-window.exe", b / 1000
  printf "%-22s %18.2f\n", "ratio", k / b
}'
