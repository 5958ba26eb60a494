#pragma once
// A command line as an argument vector, for starting programs without a
// shell: arguments are separated by blanks (spaces and tabs); double quotes
// group blanks into an argument and are removed ("a b"c is the one argument
// a bc; "" is an empty argument; a quote left open runs to the end). No other
// character is special. Shift-JIS text splits correctly byte by byte: no
// byte of a double-byte character is a blank or a quote.

#include <string>
#include <string_view>
#include <vector>

namespace osmet {

std::vector<std::string> SplitArguments(std::string_view commandLine);

}  // namespace osmet
