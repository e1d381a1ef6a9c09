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
# The offscreen platform on Windows knows no system fonts, only the font files of one folder:
# without them every letter is drawn as a box as wide as the font is high, and no text measures
# as it does anywhere else. The folder holds the fonts that fontconfig gives the Linux tests for
# the desktop's font and for Arial (the tests' main names them as those fonts' stand-ins).
fonts="$WINEPREFIX-fonts"
export WINEQT_QPA_FONTDIR="Z:$fonts"
mkdir -p "$WINEPREFIX"
# Wine's own background programs start with the first program of a server, and keep the output
# they inherit open for as long as they run: whoever reads that output would wait for them. So
# the server, with them, is started here without this program's output. It stays up for a minute
# after its last program ends, then leaves by itself. Starting it fails when one is up already.
(
  flock 9
  [ -f "$WINEPREFIX/system.reg" ] || wineboot --init 9>&- </dev/null >/dev/null 2>&1
  if [ ! -d "$fonts" ]; then
    mkdir -p "$fonts.new"
    for font in dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf dejavu/DejaVuSans-Oblique.ttf \
                dejavu/DejaVuSans-BoldOblique.ttf liberation/LiberationSans-Regular.ttf \
                liberation/LiberationSans-Bold.ttf liberation/LiberationSans-Italic.ttf \
                liberation/LiberationSans-BoldItalic.ttf; do
      ln -sf "/usr/share/fonts/truetype/$font" "$fonts.new/"
    done
    mv "$fonts.new" "$fonts"
  fi
  if wineserver -p60 9>&- </dev/null >/dev/null 2>&1; then
    wineboot 9>&- </dev/null >/dev/null 2>&1
  fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
