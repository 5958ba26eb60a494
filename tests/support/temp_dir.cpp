/*
 * TempDir creates a uniquely named folder under the system temp folder and removes it with all its
 * contents on destruction. Write and Read go through File for paths inside that folder and throw
 * on failure.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace osmet::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "osmet-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer in place, so pattern then holds the created path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = File(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failed open or a short write both throw.
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + File(name));
  // Reads the whole file byte for byte in binary mode, with no line-ending translation.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace osmet::test
