#!/bin/sh
# The portable zip holds, in one folder, the two programs without any DLL, the README, the licence
# and the note on the portable copy, and nothing else:   zip-test.sh ZIP FOLDER
set -eu
listed="$(unzip -Z1 "$1" | sort)"
expected="$(printf '%s/\n' "$2"; for f in LICENSE.txt PORTABLE.txt README.txt kesh-cli.exe kesh.exe; do printf '%s/%s\n' "$2" "$f"; done)"
if [ "$listed" != "$(printf '%s\n' "$expected" | sort)" ]; then
  echo "FAIL: the zip holds:"; echo "$listed"; exit 1
fi
# Windows' editors show the texts line by line only with its line ends.
unzip -p "$1" "$2/README.txt" | head -1 | grep -q "$(printf '\r')$" || { echo "FAIL: README.txt has no Windows line ends"; exit 1; }
# One file each: a program that imports a DLL not of Windows' own would not start from the zip.
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
unzip -q "$1" -d "$dir"
for exe in kesh.exe kesh-cli.exe; do
  dlls="$(x86_64-w64-mingw32-objdump -p "$dir/$2/$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)"
  for dll in $dlls; do
    case "$dll" in
      libstdc++*|libgcc*|libwinpthread*|qt6*) echo "FAIL: $exe needs $dll beside it"; exit 1 ;;
    esac
  done
done
echo "the zip holds what it should"
