#pragma once
// The commands of `osmet`, one function each (see cli.cpp for the table).

#include "cli/cli.h"

namespace osmet::cli {

int RunOptions(Context& context);  // options defaults DIR | options show FILE [NAME...]
int RunFind(Context& context);     // find [--whole-number] [--line-start] [--case] FILE TEXT
int RunList(Context& context);     // list [--prm FILE] DOCUMENT
int RunCheck(Context& context);    // check [--prm FILE] DOCUMENT
int RunTokens(Context& context);   // tokens [--prm FILE] [--] BLOCK
int RunEval(Context& context);     // eval [--set N=V]... [--prm FILE] [--] EXPR
int RunRun(Context& context);      // run [options] DOCUMENT (see run_arguments.h)
int RunPlot(Context& context);     // plot [options] PLOTFILE (see plot_command.cpp)
int RunSettings(Context& context);  // settings [options] [EDIT]... (see settings_command.cpp)

}  // namespace osmet::cli
