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
# Wine hands WINEQT_* on as QT_*: the programs of the tests draw on Qt's offscreen platform, and
# Qt's messages go to the error output rather than to the debugger.
export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
mkdir -p "$WINEPREFIX"
# Wine's own background programs start with the first program of a server, and keep the output
# they inherit open for as long as they run: whoever reads that output would wait for them. So
# the server, with them, is started here without this program's output. It stays up for a minute
# after its last program ends, then leaves by itself. Starting it fails when one is up already.
(
  flock 9
  [ -f "$WINEPREFIX/system.reg" ] || wineboot --init 9>&- </dev/null >/dev/null 2>&1
  if wineserver -p60 9>&- </dev/null >/dev/null 2>&1; then
    wineboot 9>&- </dev/null >/dev/null 2>&1
  fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
