#!/bin/sh
# What `make run` shows until the workbench window exists: the command-line
# program at work on the bundled sample, in a program folder of its own.
set -eu
osmet="$1"
home="$2"
sample="$3"
export OSMET_HOME="$home"

step() { printf '\n\033[1m$ %s\033[0m\n' "$*"; "$@" || true; }

step "$osmet" --version
step "$osmet" options defaults "$home"
step "$osmet" options show "$home/OsmetWin.Prm" NCDecimal G0_F RKousa ATC_Type G10Type Ono_Adress StatusBar0.BarText
step "$osmet" list "$sample"
step "$osmet" check "$sample"
step "$osmet" find --whole-number --line-start "$sample" O1000
step "$osmet" find --whole-number "$sample" P1000
step "$osmet" find "$sample" ドリル
step "$osmet" tokens 'G99 G81 X20. Y20. Z-22. R3. F150(ﾄﾞﾘﾙ)'
step "$osmet" eval --set 1=30 --set 18=25 '[50+#18*COS[#1]]'
step "$osmet" eval '[100000.1+0.1]'
printf '\nProgram folder: %s\nSee `osmet --help` for every command.\n' "$home"
