#!/usr/bin/env bash
# The script interpreter against python3 and lua5.4 on the same loop, side
# by side on the same machine:
#   var i, n: Integer;
#   begin while i < 10000000 do begin i := i + 1; n := n + i mod 7 end end.
# Each program runs REPEAT times (default 3); one table row per run with the
# wall-clock and CPU seconds and the peak memory (maximum resident set size,
# from /usr/bin/time), then the load average of the machine. With the
# gui_script_rate benchmark built, the same loop runs through the window's
# ScriptPlatform (Qt offscreen) as well. Nothing is asserted: the figures go
# to docs/performance.md by hand.
#
# usage: bench/script_loop.sh [REPEAT] [PASSES]
#   PASSES (default 10000000) is the loop count; the peak memory must not
#   grow with it. Needs build/release (osmet, and bench/gui_script_rate for
#   the Qt row), python3, lua5.4 and /usr/bin/time.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
repeat=${1:-3}
passes=${2:-10000000}
osmet=$root/build/release/apps/osmet/osmet
gui=$root/build/release/bench/gui_script_rate
for tool in "$osmet" /usr/bin/time; do
  if [ ! -x "$tool" ]; then
    echo "script_loop.sh: missing $tool; build the release preset and install \"time\"" >&2
    exit 2
  fi
done

export LC_ALL=C
work=$(mktemp -d "${TMPDIR:-/tmp}/osmet-script-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

cat > "$work/loop.pas" <<PAS
var i, n: Integer;
begin while i < $passes do begin i := i + 1; n := n + i mod 7 end end.
PAS
cat > "$work/loop.py" <<PY
i = 0
n = 0
while i < $passes:
    i = i + 1
    n = n + i % 7
PY
cat > "$work/loop.lua" <<LUA
local i, n = 0, 0
while i < $passes do i = i + 1; n = n + i % 7 end
LUA

row() {
  local name=$1
  shift
  if ! command -v "$1" > /dev/null; then
    printf '| %-24s | (not installed) |\n' "$name"
    return
  fi
  for _ in $(seq "$repeat"); do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > /dev/null
    awk -v name="$name" '{ printf "| %-24s | %6.2f | %6.2f | %7.1f |\n", name, $1, $2 + $3, $4 / 1024 }' "$work/time"
  done
}

echo "loop of $passes passes, $repeat runs each"
echo "| program                  | wall s | CPU s  | peak MB |"
echo "|--------------------------|--------|--------|---------|"
row "osmet script" "$osmet" script "$work/loop.pas"
row "python3 $(python3 -c 'import platform; print(platform.python_version())' 2>/dev/null || true)" python3 "$work/loop.py"
row "lua5.4" lua5.4 "$work/loop.lua"
if [ -x "$gui" ]; then
  row "Qt platform (offscreen)" "$gui" "$work/loop.pas"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
