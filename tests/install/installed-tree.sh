# `cmake --install` into a scratch prefix gives exactly the programs, desktop files and manual
# pages, none of which refers to the build or source folder; the installed kesh-cli dumps a saved
# game and the installed kesh starts on one and ends cleanly.
#   installed-tree.sh BUILD_FOLDER SOURCE_FOLDER APP_ID SAMPLE_GAME
source "$(dirname "$0")/common.sh"
build="$1" source="$2" appid="$3" sample="$4"

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
installed="$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)"
[ "$installed" = "$(expected_tree "$appid")" ] || fail "the install tree differs:
$(diff <(expected_tree "$appid") <(echo "$installed"))"

for file in "$prefix"/bin/*; do
  for folder in "$build" "$source"; do
    ! grep -qF "$folder" "$file" || fail "$file refers to $folder"
  done
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$appid.svg" || fail "the icon is not well-formed"
[ "$(xmllint --xpath 'local-name(/*)' "$prefix/share/icons/hicolor/scalable/apps/$appid.svg")" = svg ] ||
  fail "the icon is not an SVG image"
# Each rendering is a PNG image of its size: the signature, then the width and height of its header.
for size in $icon_sizes; do
  png="$prefix/share/icons/hicolor/${size}x$size/apps/$appid.png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG image"
  dimensions="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')"
  [ "$dimensions" = "$size $size" ] || fail "$png is $dimensions, not $size x $size"
done
for page in "$prefix"/share/man/man1/*.gz; do
  gzip -t "$page" || fail "$page is not a gzip file"
done

# The programs run from a scratch folder, with a scratch home, as a user would run them.
game="$scratch/games/MY GAME.GM1"
mkdir -p "$scratch/games" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cp "$sample" "$game"
cd "$scratch/games"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"

"$prefix/bin/kesh-cli" dump "$game" >"$scratch/dump.json" 2>"$scratch/dump.err" ||
  fail "kesh-cli dump failed: $(cat "$scratch/dump.err")"
[ ! -s "$scratch/dump.err" ] || fail "kesh-cli dump complained: $(cat "$scratch/dump.err")"
grep -q '"Players": \[' "$scratch/dump.json" || fail "kesh-cli dump printed no players"
cmp -s "$sample" "$game" || fail "kesh-cli dump changed the game"

status=0
QT_QPA_PLATFORM=offscreen KESH_QUIT_WHEN_SHOWN=1 timeout 60 "$prefix/bin/kesh" "$game" \
  >"$scratch/kesh.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "kesh ended with status $status: $(cat "$scratch/kesh.out")"
[ ! -s "$scratch/kesh.out" ] || fail "kesh printed: $(cat "$scratch/kesh.out")"
cmp -s "$sample" "$game" || fail "kesh changed the game it only showed"
