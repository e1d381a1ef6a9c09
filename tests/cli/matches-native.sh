#!/bin/sh
# The Windows kesh-cli, under Wine, against the native one on the same sample games:
#   matches-native.sh WINE_RUN WINE_PREFIX KESH_CLI_EXE NATIVE_BUILD_DIR
# dump prints the same text, set and uncover-puzzle change the same bytes, and two set commands
# run at once on one file both land. Exits 77 (skipped) when there is no native build.
# No file name patterns: the assignments hold brackets.
set -euf
wine_run=$1 prefix=$2 exe=$3 native=$4
if [ ! -x "$native/kesh-cli" ] || [ ! -x "$native/kesh-make-sample" ]; then
  echo "no native kesh-cli and kesh-make-sample in $native: build the release preset first" >&2
  exit 77
fi
windows() { "$wine_run" "$prefix" "$exe" "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native/kesh-make-sample" "$work/samples" >/dev/null
# Relative names: the same text on both systems, and Wine maps the current folder.
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }

for game in SAMPLE.GM1 SAMPLE.GMC SAMPLE.GX1 SAMPLE.GXC; do
  cp "samples/$game" "$game"
  "$native/kesh-cli" dump "$game" > native.json
  windows dump "$game" > windows.json
  cmp -s native.json windows.json || { diff native.json windows.json | head -20 >&2; fail "dump of $game differs"; }
  cmp -s "samples/$game" "$game" || fail "dump changed $game"

  # The same edits by both programs, each on a copy of its own.
  for command in "set --backup GAME Players[2].Resources.Gold=50000 Players[0].Resources.Wood=-7 Heroes[7].Attack=12 Heroes[4].SkillLevels[1]=2 Heroes[4].Spells[10]=1 Heroes[4].Artifacts[5]=1 Heroes[0].ArmyCounts[1]=-1 Castles[5].MageGuildLevel=3 Castles[2].ArmyTypes[0]=12" \
                 "uncover-puzzle GAME"; do
    mkdir -p native windows
    cp "samples/$game" "native/$game"
    cp "samples/$game" "windows/$game"
    # The words of the command, with GAME for the file: a Windows path with a backslash.
    # shellcheck disable=SC2086
    set -- $command
    native_args="" windows_args=""
    for word; do
      [ "$word" = GAME ] && word="native/$game"
      native_args="$native_args $word"
    done
    for word; do
      [ "$word" = GAME ] && word="windows\\$game"
      windows_args="$windows_args $word"
    done
    # shellcheck disable=SC2086
    "$native/kesh-cli" $native_args || fail "native $1 on $game"
    # shellcheck disable=SC2086
    windows $windows_args || fail "Windows $1 on $game"
    cmp -s "samples/$game" "native/$game" && fail "$1 on $game changed nothing"
    cmp "native/$game" "windows/$game" || fail "$1 on $game: the Windows program changed other bytes"
    base=${game%.*}
    if [ -e "native/$base.bak" ]; then
      cmp "samples/$game" "windows/$base.bak" || fail "the Windows backup of $game differs from the file as it was"
    fi
    rm -rf native windows
  done
done

# Two edits of one file at the same time, by two Windows programs: both land.
"$native/kesh-make-sample" fresh >/dev/null
cp fresh/SAMPLE.GX1 expected.GX1
"$native/kesh-cli" set expected.GX1 Players[0].Resources.Gold=111 Heroes[3].Attack=9
"$native/kesh-cli" uncover-puzzle expected.GX1
for round in 1 2 3 4 5; do
  cp fresh/SAMPLE.GX1 SAMPLE.GX1
  windows set SAMPLE.GX1 Players[0].Resources.Gold=111 Heroes[3].Attack=9 > set.out 2>&1 &
  first=$!
  windows uncover-puzzle SAMPLE.GX1 > uncover.out 2>&1 &
  second=$!
  wait "$first" || { cat set.out >&2; fail "round $round: set failed"; }
  wait "$second" || { cat uncover.out >&2; fail "round $round: uncover-puzzle failed"; }
  cmp expected.GX1 SAMPLE.GX1 || fail "round $round: an edit made at the same time was lost"
done
echo "kesh-cli.exe matches the native kesh-cli"
