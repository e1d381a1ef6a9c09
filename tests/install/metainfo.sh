# The software-centre entry passes appstreamcli validate (pedantic notes aside) and names the
# menu entry and file types the desktop entry has.
#   metainfo.sh METAINFO_FILE DESKTOP_FILE
source "$(dirname "$0")/common.sh"
metainfo="$1" desktop="$2"

report="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate: $report"
if grep -E '^[EW]:' <<<"$report"; then
  fail "appstreamcli validate reports errors or warnings"
fi

id="$(basename "$desktop" .desktop)"
[ "$(xmllint --xpath 'string(/component/id)' "$metainfo")" = "$id" ] || fail "component id is not $id"
[ "$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")" = "$id.desktop" ] ||
  fail "launchable is not $id.desktop"

provided="$(xmllint --xpath '/component/provides/mediatype/text()' "$metainfo" | LC_ALL=C sort)"
offered="$(desktop_value "$desktop" MimeType | tr ';' '\n' | sed '/^$/d' | LC_ALL=C sort)"
[ "$provided" = "$offered" ] || fail "provided media types differ from the desktop entry's MimeType"
