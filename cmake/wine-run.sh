#!/bin/sh
# Runs a Windows program under Wine in the given prefix: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
# The prefix is made on first use, once even when several tests start together, and a
# wineserver stays up between programs so that each test does not pay Wine's start-up.
set -e
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all
# No Mono or Gecko installer on a fresh prefix: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
  ) 9>"$WINEPREFIX.lock"
fi
# The server stays up for a minute after its last program ends, then leaves by itself.
wineserver -p60 2>/dev/null || true  # fails harmlessly when one is up already
exec wine "$@"
