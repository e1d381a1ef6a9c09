#!/usr/bin/env bash
# kesh-cli export --format json of GAMES saved games in one process against cat of the same
# files: each is run RUNS times, output to /dev/null; prints the median wall time of each and
# the export's ratio to cat.
#
#   bench/export/measure.sh [BUILD_DIR] [GAMES] [RUNS]      (defaults: build/release, 1000, 11)
set -euo pipefail

build="${1:-build/release}"
games="${2:-1000}"
runs="${3:-11}"
for program in kesh-cli kesh-make-sample; do
  [ -x "$build/$program" ] || { echo "measure.sh: $build/$program is missing; build it first" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/kesh-make-sample" "$work/samples" >/dev/null
samples=("$work"/samples/SAMPLE.*)
files=()
for ((i = 0; i < games; ++i)); do
  sample="${samples[i % ${#samples[@]}]}"
  file="$work/G$(printf %04d "$i").${sample##*.}"
  cp "$sample" "$file"
  files+=("$file")
done

# Median wall time of RUNS runs in microseconds.
median() {
  local times=() start end
  for ((r = 0; r < runs; ++r)); do
    start="${EPOCHREALTIME/./}"
    "$@" >/dev/null
    end="${EPOCHREALTIME/./}"
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

cat "${files[@]}" >/dev/null # warm the page cache for both
cat_us="$(median cat "${files[@]}")"
export_us="$(median "$build/kesh-cli" export --format json "${files[@]}")"
echo "cat of $games saved games: ${cat_us} us"
echo "kesh-cli export --format json of $games saved games: ${export_us} us"
awk -v e="$export_us" -v c="$cat_us" 'BEGIN { printf "export/cat = %.2f (goal: at most 2)\n", e / c }'
