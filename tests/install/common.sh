# Shared by the install checks: a scratch folder removed on exit, and failing with a message.
set -euo pipefail
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The value of KEY in the desktop entry FILE.
desktop_value() {
  sed -n "s/^$2=//p" "$1"
}

# The sizes of the icon's PNG renderings.
icon_sizes="16 22 24 32 48 64 128 256"

# The files an install puts under PREFIX, as paths relative to it, sorted; APPID names the
# desktop files.
expected_tree() {
  local appid="$1"
  printf '%s\n' \
    bin/kesh \
    bin/kesh-cli \
    "share/applications/$appid.desktop" \
    share/doc/kesh/NEWS.md.gz \
    share/doc/kesh/changelog.gz \
    share/doc/kesh/copyright \
    "share/icons/hicolor/scalable/apps/$appid.svg" \
    $(for size in $icon_sizes; do echo "share/icons/hicolor/${size}x$size/apps/$appid.png"; done) \
    share/man/man1/kesh-cli.1.gz \
    share/man/man1/kesh.1.gz \
    "share/metainfo/$appid.metainfo.xml" \
    "share/mime/packages/$appid.xml" | LC_ALL=C sort
}
