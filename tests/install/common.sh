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

# The files an install puts under PREFIX, as paths relative to it, sorted; APPID names the
# desktop files.
expected_tree() {
  local appid="$1"
  printf '%s\n' \
    bin/kesh \
    bin/kesh-cli \
    "share/applications/$appid.desktop" \
    "share/icons/hicolor/scalable/apps/$appid.svg" \
    share/man/man1/kesh-cli.1.gz \
    share/man/man1/kesh.1.gz \
    "share/metainfo/$appid.metainfo.xml" \
    "share/mime/packages/$appid.xml" | LC_ALL=C sort
}
