#include "gui/base/file_dialog_folders.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

TEST(FileDialogFolders, TheDocumentsFolderUntilAFileWasChosenThenTheFolderLastUsed) {
  FileDialogFolders folders;
  EXPECT_EQ(folders.StartFolder("/parts"), "/parts");
  folders.Chosen("/parts", "/drawings/bracket.lpt");
  EXPECT_EQ(folders.StartFolder("/parts"), "/drawings");
  folders.Chosen("/parts", "/drawings/2024/bracket.dxf");
  EXPECT_EQ(folders.StartFolder("/parts"), "/drawings/2024");
  // A document of another folder: its folder is the start again.
  EXPECT_EQ(folders.StartFolder("/jobs"), "/jobs");
  folders.Chosen("/jobs", "/jobs/lever.ncd");
  EXPECT_EQ(folders.StartFolder("/jobs"), "/jobs");
}

}  // namespace
}  // namespace osmet
