#pragma once
// The commands of `osmet`, one function each (see cli.cpp for the table).

#include "cli/cli.h"

namespace osmet::cli {

int RunOptions(Context& context);  // options defaults DIR | options show FILE [NAME...]
int RunFind(Context& context);     // find [--whole-number] [--line-start] [--case] FILE TEXT

}  // namespace osmet::cli
