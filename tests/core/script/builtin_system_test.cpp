// The built-in routines that reach the desktop: waiting, the dialogs, other
// programs and library routines.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "script_harness.h"
#include "support/temp_dir.h"

namespace osmet::test {
namespace {

using script::MessageBoxButton;
using script::MessageBoxIcon;

TEST(BuiltinSystemTest, SleepWaitsInSlicesAndEndsAtAnAbort) {
  ScriptHarness harness;
  EXPECT_FALSE(harness.Run("Sleep(25); Sleep(-5); Sleep(0)").error);
  // Sleep(25) is served in slices of 10 ms, and the negative and zero sleeps add neither time nor
  // slices.
  EXPECT_EQ(harness.platform.sleptMs, 25);
  EXPECT_EQ(harness.platform.sleeps, 3);  // 10 + 10 + 5

  ScriptHarness aborted;
  aborted.platform.onProcessMessages = [&](int) {
    // The abort comes on the fourth slice, so 4 × 10 = 40 ms pass and PrintI(1) never runs.
    if (aborted.platform.sleeps == 4) aborted.pascal.Abort();
  };
  const ScriptOutcome outcome = aborted.Run("Sleep(1000000000000); PrintI(1)");
  EXPECT_TRUE(outcome.aborted);
  EXPECT_TRUE(outcome.printed.empty());
  EXPECT_EQ(aborted.platform.sleptMs, 40);
}

TEST(BuiltinSystemTest, InputBoxAnswersTheTextOrTheDefault) {
  ScriptHarness harness;
  // nullopt stands for a cancelled box, so the second call prints its default text.
  harness.platform.inputAnswers = {std::string("typed"), std::nullopt};
  const ScriptOutcome outcome =
      harness.Run("Print(InputBox('Cap', 'Prompt', 'def')); Print(InputBox('C2', 'P2', 'second default'))");
  EXPECT_EQ(outcome.printed, (std::vector<std::string>{"typed", "second default"}));
  ASSERT_EQ(harness.platform.inputs.size(), 2U);
  EXPECT_EQ(harness.platform.inputs[0].caption, "Cap");
  EXPECT_EQ(harness.platform.inputs[0].prompt, "Prompt");
  EXPECT_EQ(harness.platform.inputs[0].defaultText, "def");
}

// The low bits pick the buttons, 0x10 to 0x40 pick the icon, and 0x100 to 0x300 pick the default
// button by position. 0x200 gives the third (Ignore) and 0x100 the second (No); 0x300 on a
// two-button box falls back to the first, and an unknown button or icon value gives Ok with no
// icon.
TEST(BuiltinSystemTest, MessageBoxFlagsChooseButtonsIconAndDefault) {
  const struct {
    std::int64_t flags;
    std::vector<MessageBoxButton> buttons;
    MessageBoxIcon icon;
    MessageBoxButton answer;  // the default button
  } cases[] = {
      {0x0, {MessageBoxButton::Ok}, MessageBoxIcon::None, MessageBoxButton::Ok},
      {0x1 | 0x10, {MessageBoxButton::Ok, MessageBoxButton::Cancel}, MessageBoxIcon::Error, MessageBoxButton::Ok},
      {0x2 | 0x20 | 0x200,
       {MessageBoxButton::Abort, MessageBoxButton::Retry, MessageBoxButton::Ignore},
       MessageBoxIcon::Question,
       MessageBoxButton::Ignore},
      {0x3 | 0x30 | 0x100,
       {MessageBoxButton::Yes, MessageBoxButton::No, MessageBoxButton::Cancel},
       MessageBoxIcon::Warning,
       MessageBoxButton::No},
      {0x4 | 0x40 | 0x300,
       {MessageBoxButton::Yes, MessageBoxButton::No},
       MessageBoxIcon::Information,
       MessageBoxButton::Yes},
      {0x5, {MessageBoxButton::Retry, MessageBoxButton::Cancel}, MessageBoxIcon::None, MessageBoxButton::Retry},
      {0x6 | 0x50, {MessageBoxButton::Ok}, MessageBoxIcon::None, MessageBoxButton::Ok},
      {-1, {MessageBoxButton::Ok}, MessageBoxIcon::None, MessageBoxButton::Ok},
  };
  for (const auto& c : cases) {
    ScriptHarness harness;
    const ScriptOutcome outcome = harness.Run("PrintI(MessageBox('Text', 'Caption', " + std::to_string(c.flags) + "))");
    ASSERT_EQ(harness.platform.boxes.size(), 1U) << c.flags;
    const ShownBox& box = harness.platform.boxes[0];
    EXPECT_EQ(box.text, "Text");
    EXPECT_EQ(box.caption, "Caption");
    EXPECT_EQ(box.style.buttons, c.buttons) << c.flags;
    EXPECT_EQ(box.style.icon, c.icon) << c.flags;
    // The expected print is the integer value of the default button.
    EXPECT_EQ(outcome.printed, std::vector<std::string>{std::to_string(static_cast<int>(c.answer))}) << c.flags;
  }
}

// 137 is 128 + 9 for a child killed by signal 9. A third argument of 0 prints -1 instead of an
// exit status, and a missing or empty program name prints 0.
TEST(BuiltinSystemTest, ExecStartsWithoutAShellAndReportsTheExitStatus) {
  const struct {
    std::string call;
    std::string printed;
  } cases[] = {
      {"Exec('sh', '-c \"exit 3\"', -1)", "3"},
      {"Exec('true', '', -1)", "0"},
      {"Exec('sh', '-c \"kill -9 $$\"', -1)", "137"},
      {"Exec('sleep', '0.2', 0)", "-1"},
      {"Exec('osmet-no-such-program', '', -1)", "0"},
      {"Exec('', '', -1)", "0"},
      {"Exec('sh', '-c \"exit $#\" x \"a b\" c', -1)", "2"},  // $0 x, $1 "a b", $2 c
  };
  for (const auto& c : cases) {
    ScriptHarness harness;
    const ScriptOutcome outcome = harness.Run("PrintI(" + c.call + ")");
    EXPECT_FALSE(outcome.error) << c.call;
    EXPECT_EQ(outcome.printed, std::vector<std::string>{c.printed}) << c.call;
  }
}

TEST(BuiltinSystemTest, ExecSplitsTheCommandLineIntoArguments) {
  ScriptHarness harness;
  // With processes refused, nothing starts, but the split arguments are still recorded.
  harness.platform.refuseProcesses = true;
  EXPECT_EQ(harness.Run("PrintI(Exec('prog', 'a \"b c\"  d', -1))").printed, std::vector<std::string>{"0"});
  ASSERT_EQ(harness.platform.started.size(), 1U);
  EXPECT_EQ(harness.platform.started[0].program, "prog");
  // Double quotes keep "b c" as one argument, and the double space yields no empty argument.
  EXPECT_EQ(harness.platform.started[0].arguments, (std::vector<std::string>{"a", "b c", "d"}));
}

TEST(BuiltinSystemTest, AnAbortEndsTheWaitForAProgram) {
  ScriptHarness harness;
  // The abort comes on the fifth message pump, cutting short the 30-second wait.
  harness.platform.onProcessMessages = [&](int count) {
    if (count == 5) harness.pascal.Abort();
  };
  const ScriptOutcome outcome = harness.Run("PrintI(Exec('sleep', '30', -1)); PrintI(1)");
  EXPECT_TRUE(outcome.aborted);
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.printed.size(), 1U);  // the statement ends, the next one does not run
}

TEST(BuiltinSystemTest, ShellStartsProgramsAndOpensOtherFiles) {
  TempDir dir;
  const std::string document = dir.Write("notes.txt", "x");
  const std::string program = dir.Write("run.sh", "#!/bin/sh\nexit 0\n");
  // Owner permissions make the script executable, so Shell starts it instead of handing it to the
  // desktop.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const auto shell = [](const std::string& path) { return "PrintI(Shell('" + path + "', ''))"; };

  ScriptHarness harness;
  // A document goes to the desktop opener and prints 42.
  EXPECT_EQ(harness.Run(shell(document)).printed, std::vector<std::string>{"42"});
  EXPECT_EQ(harness.platform.openedWithDesktop, std::vector<std::string>{document});
  EXPECT_EQ(harness.Run(shell(program)).printed, std::vector<std::string>{"42"});
  ASSERT_EQ(harness.platform.started.size(), 1U);
  EXPECT_EQ(harness.platform.started[0].program, program);
  // A missing file and an empty path both print 2, and a refusing desktop prints 31.
  EXPECT_EQ(harness.Run(shell(dir.File("missing.txt"))).printed, std::vector<std::string>{"2"});
  EXPECT_EQ(harness.Run(shell("")).printed, std::vector<std::string>{"2"});
  harness.platform.desktopOpens = false;
  EXPECT_EQ(harness.Run(shell(document)).printed, std::vector<std::string>{"31"});
}

TEST(BuiltinSystemTest, LibraryRoutinesAreCalledWithEveryKindOfArgumentAndResult) {
  const std::string library = OSMET_SCRIPT_TEST_LIBRARY;
  const auto registered = [&library](const std::string& name, const std::string& letters, const std::string& result) {
    return "RegisterRoutine('" + library + "', '" + name + "', '" + letters + "', '" + result + "');";
  };
  // The 32 arguments 1..32 sum to 32 × 33 / 2 = 528.
  std::string sum = "osmet_sum32(";
  for (int i = 1; i <= 32; ++i) sum += std::to_string(i) + (i < 32 ? ", " : ")");
  ScriptHarness harness;
  const ScriptOutcome outcome =
      harness.Run("var w: Integer; begin " + registered("osmet_add", "II", "I") +
                  registered("osmet_minus_one", "", "I") + registered("osmet_scale", "RI", "R") +
                  registered("osmet_double_wide", "L", "L") + registered("osmet_length", "S", "I") +
                  registered("osmet_greet", "S", "S") + registered("osmet_nothing", "", "S") +
                  registered("osmet_ignore", "x", "") + registered("osmet_sum32", std::string(32, 'I'), "i") +
                  "PrintI(osmet_add(2, 40)); PrintI(osmet_minus_one); PrintR(osmet_scale(1.25, 4));"
                  "w := 3000000000; PrintI(osmet_double_wide(w * 2)); PrintI(osmet_length('abc'));"
                  "Print(osmet_greet('you')); Print('[' + osmet_nothing + ']'); osmet_ignore(1); PrintI(" +
                  sum + "); PrintI(osmet_add(4294967297, 1)) end");
  EXPECT_FALSE(outcome.error) << cp932::ToUtf8(outcome.error.value_or(""));
  // w * 2 is 6000000000 and 12000000000 comes back. 4294967297 is 2^32 + 1; passed as 'I' it
  // arrives as 1, so the last add prints 2.
  EXPECT_EQ(outcome.printed,
            (std::vector<std::string>{"42", "4294967295", "5", "12000000000", "3", "hello, you", "[]", "528", "2"}));
}

TEST(BuiltinSystemTest, RegisterRoutineRefusesWhatItCannotRegister) {
  const std::string library = OSMET_SCRIPT_TEST_LIBRARY;
  ScriptHarness harness;
  // The three registrations print 0, -1 and 0 in that order.
  EXPECT_EQ(harness
                .Run("PrintI(RegisterRoutine('x.so', 'Copy', '', 'I')); PrintI(RegisterRoutine('x.so', 'f', 'I', "
                     "'')); PrintI(RegisterRoutine('y.so', 'F', '', ''))")
                .printed,
            (std::vector<std::string>{"0", "-1", "0"}));
  // 33 argument letters, one more than the 32 accepted above, fail as a declaration error, and so
  // does an empty routine name.
  EXPECT_EQ(harness.Run("PrintI(RegisterRoutine('x.so', 'f', '" + std::string(33, 'I') + "', ''))").error,
            ScriptMessage(MsgId::ScriptDeclarationError));
  EXPECT_EQ(harness.Run("PrintI(RegisterRoutine('x.so', '', '', ''))").error,
            ScriptMessage(MsgId::ScriptDeclarationError));
  // A library that cannot be loaded, or a routine it lacks, is reported only when the routine is
  // called.
  EXPECT_EQ(harness.Run("RegisterRoutine('/no/such/lib.so', 'f', '', ''); f").error,
            ScriptMessage(MsgId::ScriptLibraryNotLoaded, "/no/such/lib.so"));
  EXPECT_EQ(harness.Run("RegisterRoutine('" + library + "', 'osmet_missing', '', ''); osmet_missing").error,
            ScriptMessage(MsgId::ScriptLibraryRoutineMissing, "osmet_missing"));
  // Registrations last until the next run starts.
  EXPECT_EQ(harness.Run("RegisterRoutine('" + library + "', 'osmet_add', 'II', 'I')").error, std::nullopt);
  // The registration made by the previous Run is gone, so osmet_add is an undefined name here.
  EXPECT_EQ(harness.Run("PrintI(osmet_add(1, 2))").error, ScriptMessage(MsgId::ScriptUndefinedName, "osmet_add"));
}

}  // namespace
}  // namespace osmet::test
