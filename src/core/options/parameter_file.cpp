/*
 * Reads and writes the binary parameter file as raw bytes. Read loads up to the full file size and
 * refuses a file shorter than block 1. ApplyTo copies those bytes over the status-bar records and
 * the options block. WriteParameterFile writes the records, then the options, through an atomic
 * writer.
 */
#include "options/parameter_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string_view>

#include "base/atomic_file.h"
#include "base/cp932.h"
#include "base/errors.h"
#include "base/messages.h"

namespace osmet {
namespace {

[[noreturn]] void RaiseFileError(MsgId what, const std::string& path) {
  throw IoError(MessageText(what) + ": " + cp932::FromUtf8(path));
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void ParameterFileImage::ApplyTo(StatusBarRecords& statusBars, OptionsBlock& options) const {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes_.data());
  for (std::size_t i = 0; i < statusBars.size(); ++i) {
    const auto target = statusBars[i].MutableBytes();
    // Record i starts at i*kStatusBarConfSize; Read guarantees the image holds all of block 1, so
    // every copy stays inside it.
    std::memcpy(target.data(), data + i * kStatusBarConfSize, kStatusBarConfSize);
  }
  // Because the image is at least block 1 long, the subtraction cannot wrap; a file exactly block
  // 1 long copies no option bytes.
  const std::size_t block2Length = std::min(bytes_.size() - kParameterBlock1Size, kOptionsBlockSize);
  std::memcpy(options.MutableBytes().data(), data + kParameterBlock1Size, block2Length);
}

ParameterFileImage ParameterFileImage::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) RaiseFileError(MsgId::FileReadFailed, path);
  std::string bytes(kParameterFileSize, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) RaiseFileError(MsgId::FileReadFailed, path);
  // A short file is not an error by itself: only badbit is checked, and gcount trims the string to
  // the bytes actually read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() < kParameterBlock1Size) RaiseFileError(MsgId::ParameterFileTooShort, path);
  return ParameterFileImage(std::move(bytes));
}

void WriteParameterFile(const std::string& path, const StatusBarRecords& statusBars, const OptionsBlock& options) {
  AtomicFileWriter writer(path);
  for (const StatusBarConf& record : statusBars) writer.Write(AsText(record.Bytes()));
  writer.Write(AsText(options.Bytes()));
  writer.Commit();
}

}  // namespace osmet
