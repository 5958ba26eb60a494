#!/usr/bin/env bash
# Times `osmet run` on generated programs and prints one table row per
# program: blocks executed, wall-clock and CPU seconds, blocks per CPU
# second and peak memory (maximum resident set size, from /usr/bin/time -v).
# The programs are generated with awk into a temporary folder that is
# removed afterwards. Nothing is asserted: the figures go to
# docs/performance.md by hand.
#
# usage: bench/run_benchmarks.sh [OSMET]
#   OSMET defaults to build/release/apps/osmet/osmet (cmake --preset release
#   && cmake --build --preset release --target osmet).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
osmet=${1:-$root/build/release/apps/osmet/osmet}
if [ ! -x "$osmet" ]; then
  echo "run_benchmarks.sh: no osmet at $osmet; build the release preset first" >&2
  exit 2
fi
if [ ! -x /usr/bin/time ]; then
  echo "run_benchmarks.sh: needs /usr/bin/time (Debian package \"time\")" >&2
  exit 2
fi

export LC_ALL=C
work=$(mktemp -d "${TMPDIR:-/tmp}/osmet-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

# 1,000,000 straight cutting moves in three axes.
awk 'BEGIN {
  print "O0001"; print "G90G17G1F1000."
  for (i = 1; i <= 1000000; i++) printf "G1X%.3fY%.3fZ%.3f\n", (i % 1000) * 0.013, (i % 777) * 0.011, -(i % 10) * 0.1
  print "M30"
}' > "$work/straight.nc"

# A WHILE loop of 1,000,000 passes: two assignments and a move per pass.
awk 'BEGIN {
  print "O0001"; print "G90G17G1F1000."; print "#1=0"; print "#2=0"
  print "WHILE[#1LT1000000]DO1"
  print "#1=#1+1"
  print "#2=#2+0.001"
  print "G1X[#2*2]Y#2"
  print "END1"
  print "M30"
}' > "$work/while.nc"

# 100,000 subprogram calls of a two-block subprogram.
awk 'BEGIN {
  print "O0001"; print "G91G17G1F1000."
  for (i = 1; i <= 100000; i++) print "M98P2"
  print "M30"
  print "O0002"; print "X0.01Y0.01"; print "M99"
}' > "$work/calls.nc"

# 500,000 arcs: half circles back and forth, alternately G02 and G03.
awk 'BEGIN {
  print "O0001"; print "G91G17G1F1000."
  for (i = 1; i <= 500000; i++) {
    if (i % 2) print "G2X10.R5."; else print "G3X-10.R5."
  }
  print "M30"
}' > "$work/arcs.nc"

printf '| program | blocks | wall s | CPU s | blocks per CPU second | peak RSS MB | end |\n'
printf '|---|---|---|---|---|---|---|\n'
for name in straight while calls arcs; do
  /usr/bin/time -v -o "$work/$name.time" "$osmet" run "$work/$name.nc" > "$work/$name.out" 2> "$work/$name.err" || true
  awk -v name="$name" '
    FILENAME ~ /\.out$/ && /^blocks: / { blocks = $2 }
    FILENAME ~ /\.out$/ && /^end: / { sub(/^end: /, ""); end = $0 }
    FILENAME ~ /\.time$/ && /User time/ { user = $NF }
    FILENAME ~ /\.time$/ && /System time/ { sys = $NF }
    FILENAME ~ /\.time$/ && /Maximum resident set size/ { rss = $NF }
    FILENAME ~ /\.time$/ && /Elapsed \(wall clock\)/ {
      n = split($NF, part, ":"); wall = 0
      for (i = 1; i <= n; i++) wall = wall * 60 + part[i]
    }
    END {
      cpu = user + sys
      printf "| %s | %d | %.2f | %.2f | %.0f | %.1f | %s |\n", name, blocks, wall, cpu, (cpu > 0 ? blocks / cpu : 0), rss / 1024, end
    }' "$work/$name.out" "$work/$name.time"
done
