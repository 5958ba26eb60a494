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
step "$osmet" find --whole-number --line-start "$sample" O1000
step "$osmet" find --whole-number "$sample" P1000
step "$osmet" find "$sample" ドリル
printf '\nProgram folder: %s\nSee `osmet --help` for every command.\n' "$home"
