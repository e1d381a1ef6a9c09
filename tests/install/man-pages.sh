# The manual pages format without a warning, and kesh-cli's page describes every command and
# option the program itself lists in its help.
#   man-pages.sh MAN_FOLDER KESH_CLI
source "$(dirname "$0")/common.sh"
folder="$1" cli="$2"

for page in "$folder"/*.1; do
  warnings="$(groff -t -man -ww -z -Tutf8 "$page" 2>&1)" || fail "groff failed on $page: $warnings"
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The page's own text with roff's escaped hyphens plain.
page="$(sed 's/\\-/-/g' "$folder/kesh-cli.1")"
commands="$("$cli" --help | sed -n '/^Subcommands:/,$p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')"
[ -n "$commands" ] || fail "kesh-cli --help lists no command"
for command in $commands; do
  grep -Eq "^\.BI? $command( |$)" <<<"$page" || fail "kesh-cli.1 does not describe the command $command"
  options="$("$cli" "$command" --help | grep -oE '^  (-[a-z],)?--[a-z-]+' | sed 's/^ *//' | tr ',' '\n')"
  for option in $options; do
    grep -Eq "^\.B.* $option( |$)" <<<"$page" || fail "kesh-cli.1 does not describe $option of $command"
  done
done
