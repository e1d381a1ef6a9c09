# The Debian package builds and holds the metadata, the dependencies dpkg-shlibdeps found, and
# exactly the files of an install under /usr, owned by root, none referring to the build or source
# folder.
#   debian-package.sh BUILD_FOLDER SOURCE_FOLDER APP_ID VERSION
source "$(dirname "$0")/common.sh"
build="$1" source="$2" appid="$3" version="$4"

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
package="$scratch/kesh_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no $(basename "$package") made: $(cat "$scratch/cpack.log")"

field() {
  dpkg-deb --field "$package" "$1"
}

# Debian's own check of a binary package: no error and no warning (its information notes aside).
report="$(lintian --fail-on error,warning --no-tag-display-limit "$package" 2>&1)" ||
  fail "lintian: $report"
[ "$(field Package)" = kesh ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
name_and_address='^[^<]+ <[^@>]+@[^>]+>$'
[[ "$(field Maintainer)" =~ $name_and_address ]] || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the Description has no long text"

# Each library the programs link to, and Qt's platform plugins, which none links to.
depends="$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsimpleini1 qt6-qpa-plugins; do
  grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done

contents="$(dpkg-deb --contents "$package")"
owners="$(awk '{print $2}' <<<"$contents" | sort -u)"
[ "$owners" = root/root ] || fail "files not owned by root: $owners"
files="$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)"
[ "$files" = "$(expected_tree "$appid")" ] || fail "the package's files differ from an install:
$(diff <(expected_tree "$appid") <(echo "$files"))"
# Nothing to run on install or removal: dpkg's triggers update the menus, icons and file types.
control="$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')"
[ "$control" = "control md5sums " ] || fail "unexpected control files: $control"

dpkg-deb --extract "$package" "$scratch/root"
for file in "$scratch"/root/usr/bin/*; do
  for folder in "$build" "$source"; do
    ! grep -qF "$folder" "$file" || fail "$file refers to $folder"
  done
done

# The About box of the packaged program names the package's version; Qt keeps the text in UTF-16.
about="Version $version" utf16=""
for ((i = 0; i < ${#about}; i++)); do
  utf16+="\\Q${about:i:1}\\E\\x00"
done
LC_ALL=C grep -qaP "$utf16" "$scratch/root/usr/bin/kesh" || fail "kesh's About box does not say '$about'"
