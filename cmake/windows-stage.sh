#!/bin/sh
# Gathers what Windows users get into one folder:
#   windows-stage.sh STAGE STRIP KESH_EXE KESH_CLI_EXE SOURCE_DIR
# the programs stripped, and the texts with the line ends that Windows' own editors expect.
set -e
stage="$1" strip="$2" kesh="$3" cli="$4" source="$5"
rm -rf "$stage"
mkdir -p "$stage"
"$strip" -o "$stage/kesh.exe" "$kesh"
"$strip" -o "$stage/kesh-cli.exe" "$cli"
sed 's/$/\r/' "$source/README.md" >"$stage/README.txt"
sed 's/$/\r/' "$source/LICENSE" >"$stage/LICENSE.txt"
sed 's/$/\r/' "$source/res/windows/PORTABLE.txt" >"$stage/PORTABLE.txt"
