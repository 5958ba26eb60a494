/*
 * Holds the sample DXF header as one constant and installs it into a folder only when no header
 * file is found there, so a header already in the folder is never overwritten.
 */
#include "sim/dxf_sample_header.h"

#include "base/atomic_file.h"
#include "base/fixed_files.h"
#include "base/program_folder.h"

namespace osmet {
namespace {

// CR LF line ends as in the export; the text stops right after the ENTITIES section opens, so
// WriteDxfFile can append its entities and the trailer straight after it.
constexpr std::string_view kSampleHeader =
    "  0\r\nSECTION\r\n"
    "  2\r\nHEADER\r\n"
    "  9\r\n$ACADVER\r\n"
    "  1\r\nAC1009\r\n"
    "  0\r\nENDSEC\r\n"
    "  0\r\nSECTION\r\n"
    "  2\r\nTABLES\r\n"
    "  0\r\nTABLE\r\n"
    "  2\r\nLTYPE\r\n"
    " 70\r\n2\r\n"
    "  0\r\nLTYPE\r\n"
    "  2\r\nCONTINUOUS\r\n"
    " 70\r\n0\r\n"
    "  3\r\nSolid line\r\n"
    " 72\r\n65\r\n"
    " 73\r\n0\r\n"
    " 40\r\n0.0\r\n"
    "  0\r\nLTYPE\r\n"
    "  2\r\nHIDDEN\r\n"
    " 70\r\n0\r\n"
    "  3\r\nHidden __ __ __ __ __\r\n"
    " 72\r\n65\r\n"
    " 73\r\n2\r\n"
    " 40\r\n0.375\r\n"
    " 49\r\n0.25\r\n"
    " 49\r\n-0.125\r\n"
    "  0\r\nENDTAB\r\n"
    "  0\r\nTABLE\r\n"
    "  2\r\nLAYER\r\n"
    " 70\r\n1\r\n"
    "  0\r\nLAYER\r\n"
    "  2\r\n0\r\n"
    " 70\r\n0\r\n"
    " 62\r\n7\r\n"
    "  6\r\nCONTINUOUS\r\n"
    "  0\r\nENDTAB\r\n"
    "  0\r\nENDSEC\r\n"
    "  0\r\nSECTION\r\n"
    "  2\r\nENTITIES\r\n";

}  // namespace

std::string_view SampleDxfHeader() { return kSampleHeader; }

bool InstallSampleDxfHeader(const std::string& folder) {
  const std::string path = FindFixedFile(folder, fixed_files::kDxfHeader);
  // An existing header is kept and false is returned.
  if (FileExists(path)) return false;
  // Written atomically; an IoError from the write reaches the caller.
  WriteFileAtomic(path, kSampleHeader);
  return true;
}

}  // namespace osmet
