# The menu entry passes desktop-file-validate, starts kesh on the chosen file, and offers it for
# exactly the kinds of saved game the MIME package declares.
#   desktop-entry.sh DESKTOP_FILE MIME_PACKAGE
source "$(dirname "$0")/common.sh"
desktop="$1" mime="$2"

report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

[ "$(desktop_value "$desktop" Exec)" = "kesh %f" ] || fail "Exec is not 'kesh %f'"
[ "$(desktop_value "$desktop" Icon)" = "$(basename "$desktop" .desktop)" ] || fail "Icon is not named after the entry"
[[ ";$(desktop_value "$desktop" Categories)" == *";Game;"* ]] || fail "Categories lacks Game"

offered="$(desktop_value "$desktop" MimeType | tr ';' '\n' | sed '/^$/d' | LC_ALL=C sort)"
declared="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime" | LC_ALL=C sort)"
[ -n "$declared" ] || fail "no type declared in $mime"
[ "$offered" = "$declared" ] || fail "MimeType offers:
$offered
but the MIME package declares:
$declared"
