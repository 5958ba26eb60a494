#!/bin/sh
# `make run`: the workbench window on the bundled sample, in a program folder
# of its own. The first start writes the parameter file there (the settings
# program's defaults) and copies the sample in; later starts keep both as
# they were left.
set -eu
osmetwin="$1"
osmet="$2"
home="$3"
sample="$4"

mkdir -p "$home"
export OSMET_HOME="$home"
[ -e "$home/OsmetWin.Prm" ] || "$osmet" options defaults "$home" >/dev/null
document="$home/$(basename "$sample")"
[ -e "$document" ] || cp "$sample" "$document"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "The workbench window needs a display (X11 or Wayland); none is set." >&2
  exit 1
fi
printf 'Program folder: %s\nF9 rewinds to the program shown, F5 runs it, F7 traces one block, F12 fits the drawing.\n' \
  "$home"
exec "$osmetwin" "$document"
