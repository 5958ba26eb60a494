#pragma once
// The name a document is saved under after "名前を付けて保存".

#include <string>

namespace osmet {

// A file name holding two '.' characters carries a doubled extension
// (A.NC.NCD): it is cut before the second one (A.NC). Dots in folder names
// do not count.
std::string WithoutDoubledExtension(const std::string& path);

}  // namespace osmet
