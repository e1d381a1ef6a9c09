# The MIME package is accepted by update-mime-database, and in the database it makes every kind of
# saved game is found by its name in upper, lower and mixed case, beside the system's own types.
#   mime-types.sh MIME_PACKAGE
source "$(dirname "$0")/common.sh"
package="$1"

xmllint --noout "$package" || fail "$package is not well-formed XML"

database="$scratch/mime"
mkdir -p "$database/packages"
cp "$package" "$database/packages/"
# The system's types too, so that a clash with one of them shows.
if [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
  cp /usr/share/mime/packages/freedesktop.org.xml "$database/packages/"
fi
# It reports bad input on standard error yet exits with 0; a scratch database needs no fsync.
errors="$(PKGSYSTEM_ENABLE_FSYNC=0 XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" update-mime-database "$database" 2>&1)" ||
  fail "update-mime-database: $errors"
[ -z "$errors" ] || fail "update-mime-database: $errors"

# The type of a file NAME by the rules of the glob list: a case-sensitive glob matches the name
# as it is, any other its lower-case form; the highest weight wins, then the longest glob.
type_of() {
  local name="$1" lower="${1,,}" best="" best_weight=-1 best_length=0
  local weight type glob flags subject
  while IFS=: read -r weight type glob flags; do
    [[ "$weight" == \#* ]] && continue
    if [[ ",$flags," == *",cs,"* ]]; then subject="$name"; else subject="$lower"; fi
    # shellcheck disable=SC2053 # the glob is a pattern
    [[ "$subject" == $glob ]] || continue
    if ((weight > best_weight || (weight == best_weight && ${#glob} > best_length))); then
      best="$type" best_weight="$weight" best_length="${#glob}"
    fi
  done <"$database/globs2"
  echo "$best"
}

expect() {
  local name="$1" wanted="$2" found
  found="$(type_of "$name")"
  [ "$found" = "$wanted" ] || fail "$name is '${found:-no type}', expected '${wanted:-no type of ours}'"
}

declare -A kinds=(
  [gm]=application/x-homm2-standard-game
  [gx]=application/x-homm2-expansion-game
)
declare -A campaigns=(
  [gmc]=application/x-homm2-standard-campaign
  [gxc]=application/x-homm2-expansion-campaign
)
for stem in gm gx; do
  for digit in 1 2 3 4 5 6; do
    expect "SAVE.${stem^^}$digit" "${kinds[$stem]}"
    expect "save.$stem$digit" "${kinds[$stem]}"
    expect "My Game.${stem^}$digit" "${kinds[$stem]}"
  done
done
for extension in gmc gxc; do
  expect "SAVE.${extension^^}" "${campaigns[$extension]}"
  expect "save.$extension" "${campaigns[$extension]}"
  expect "My Game.${extension^}" "${campaigns[$extension]}"
done

# Names that tell no kind of saved game are not ours.
for name in SAVE.GM7 SAVE.GM0 SAVE.GXX save.gm SAVE.GM1.BAK; do
  [[ "$(type_of "$name")" != application/x-homm2-* ]] || fail "$name is taken for a saved game"
done

# Every type carries a comment a file manager can show.
for type in "${kinds[@]}" "${campaigns[@]}"; do
  comment="$(xmllint --xpath 'string(/*[local-name()="mime-type"]/*[local-name()="comment"][not(@*)])' \
    "$database/$type.xml")"
  [ -n "$comment" ] || fail "$type has no comment"
done
