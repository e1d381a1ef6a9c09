# scripts/run starts Kesh on a copy of the sample game and removes the copy when Kesh ends.
#   run-script.sh SOURCE_FOLDER BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source="$1" build="$2"
# The script runs the release build of its own tree; another build folder has nothing to check.
[ "$(realpath "$build")" = "$(realpath "$source/build/release")" ] || exit 0

# Qt makes its runtime folder in TMPDIR when none is given; that is Qt's, not the script's.
mkdir -p "$scratch/tmp" "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export TMPDIR="$scratch/tmp" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
       QT_QPA_PLATFORM=offscreen
KESH_QUIT_WHEN_SHOWN=1 timeout 300 "$source/scripts/run" >"$scratch/run.log" 2>&1 ||
  fail "scripts/run failed: $(cat "$scratch/run.log")"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "scripts/run left behind: $(ls -A "$scratch/tmp")"

