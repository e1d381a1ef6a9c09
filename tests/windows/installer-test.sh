#!/bin/sh
# Installs Kesh with its installer, silently, under Wine in a prefix of its own, checks what it
# put where, then uninstalls it and checks that all of that is gone and nothing else:
#   installer-test.sh SETUP_EXE VERSION PREFIX
set -eu
setup="$1" version="$2"
export WINEPREFIX="$3" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver -w
c="$WINEPREFIX/drive_c"
program="$c/Program Files/Kesh"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kesh.lnk"
files="kesh.exe kesh-cli.exe README.txt LICENSE.txt uninstall.exe"

# The value of a key in the machine's registry as Wine keeps it: value "@" is the default.
value() { # KEY NAME
  awk -v key="[$(printf '%s' "$1" | sed 's/\\/\\\\\\\\/g')]" -v name="$2" '
    index($0, key " ") == 1 || $0 == key { inside = 1; next }
    /^\[/ { inside = 0 }
    inside && index($0, (name == "@" ? "@=" : "\"" name "\"=")) == 1 { sub(/^[^=]*=/, ""); print; exit }
  ' "$WINEPREFIX/system.reg"
}
has_key() { grep -qiF "[$(printf '%s' "$1" | sed 's/\\/\\\\/g')]" "$WINEPREFIX/system.reg"; }

# What is the user's stays: a saved game, Kesh's settings, and a type another program had.
user="$c/users/$(id -un)"
mkdir -p "$user/AppData/Roaming/kesh" "$user/Games"
echo "[General]" >"$user/AppData/Roaming/kesh/kesh.INI"
echo "game" >"$user/Games/KEEP.GM1"
wine reg add 'HKLM\Software\Classes\.GX6' /ve /d Other.Game /f >/dev/null 2>&1

wine "$setup" /S
wineserver -w

for f in $files; do [ -f "$program/$f" ] || fail "$f is not installed"; done
[ -f "$menu" ] || fail "no Start menu entry"
for ext in GM1 GM2 GM3 GM4 GM5 GM6 GMC GX1 GX2 GX3 GX4 GX5 GX6 GXC; do
  [ "$(value "Software\\Classes\\.$ext" @)" = '"Kesh.SavedGame"' ] || fail ".$ext does not open in Kesh"
done
value 'Software\Classes\Kesh.SavedGame\shell\open\command' @ | grep -qF 'Kesh\\kesh.exe\" \"%1\"' \
  || fail "the saved games' command is not Kesh's: $(value 'Software\Classes\Kesh.SavedGame\shell\open\command' @)"
value 'Software\Classes\Kesh.SavedGame\DefaultIcon' @ | grep -qF 'kesh.exe,0' || fail "the saved games have no icon of Kesh"
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kesh'
[ "$(value "$uninstall" DisplayVersion)" = "\"$version\"" ] || fail "Apps & Features shows no version $version"
[ "$(value "$uninstall" Publisher)" = '"The Kesh developers"' ] || fail "Apps & Features shows no publisher"
value "$uninstall" UninstallString | grep -qF 'uninstall.exe' || fail "Apps & Features cannot uninstall"

# Kesh itself answers from where it was installed.
wine "$program/kesh-cli.exe" --version | grep -qF "kesh-cli $version" || fail "the installed kesh-cli.exe does not start"

wine "$program/uninstall.exe" /S
wineserver -w

[ ! -e "$program" ] || fail "files are left: $(ls "$program")"
[ ! -e "$menu" ] || fail "the Start menu entry is left"
! has_key 'Software\Classes\Kesh.SavedGame' || fail "the saved games' type is left"
! has_key "$uninstall" || fail "the entry in Apps & Features is left"
for ext in GM1 GM2 GM3 GM4 GM5 GM6 GMC GX1 GX2 GX3 GX4 GX5; do
  ! has_key "Software\\Classes\\.$ext" || fail ".$ext is left"
done
[ "$(value 'Software\Classes\.GX6' @)" = '"Other.Game"' ] || fail ".GX6 did not get its program back"
[ -z "$(value 'Software\Classes\.GX6' Kesh.SavedGame.Before)" ] || fail ".GX6 keeps Kesh's note"
[ -f "$user/AppData/Roaming/kesh/kesh.INI" ] || fail "the user's settings are gone"
[ -f "$user/Games/KEEP.GM1" ] || fail "the user's saved game is gone"
rm -rf "$WINEPREFIX"
echo "installed and uninstalled cleanly"
