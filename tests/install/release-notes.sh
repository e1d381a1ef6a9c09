# One version and date everywhere a release is named: NEWS.md's first entry, the package's
# changelog and the software-centre entry all name the project's version and release date; the
# licence is declared where a distribution looks for it.
#   release-notes.sh SOURCE_FOLDER BUILD_FOLDER METAINFO_FILE VERSION DATE
source "$(dirname "$0")/common.sh"
source="$1" build="$2" metainfo="$3" version="$4" date="$5"

first_entry="$(sed -n 's/^## //p' "$source/NEWS.md" | head -n 1)"
[ "$first_entry" = "$version ($date)" ] ||
  fail "NEWS.md's first entry is '$first_entry', not '$version ($date)'"

changelog="$build/doc/changelog"
[ -f "$changelog" ] || fail "no changelog made in $build/doc"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] || fail "the changelog names another version"
[ "$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)" = "$date" ] ||
  fail "the changelog names another date"

[ "$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")" = "$version" ] ||
  fail "the metainfo's latest release is not $version"
[ "$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$metainfo")" = "$date" ] ||
  fail "the metainfo's latest release is not dated $date"
[ "$(xmllint --xpath 'string(/component/project_license)' "$metainfo")" = GPL-3.0-or-later ] ||
  fail "the metainfo's project_license is not GPL-3.0-or-later"

cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL version 3"
grep -q 'GNU General Public License, version 3 or later' "$source/README.md" || fail "README.md names no licence"
# The copyright file in Debian's machine-readable format, with its licence stanza.
copyright="$source/res/debian/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+ licence"
