/*
 * Takes the file name after the last '/', then returns the path up to the second '.' in it, or the
 * path unchanged when it has fewer than two dots.
 */
#include "doc/save_as_name.h"

namespace osmet {

std::string WithoutDoubledExtension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t firstDot = path.find('.', nameStart);
  if (firstDot == std::string::npos) return path;
  const std::size_t secondDot = path.find('.', firstDot + 1);
  return secondDot == std::string::npos ? path : path.substr(0, secondDot);
}

}  // namespace osmet
