#pragma once
// The run loop's half of subprogram and macro calls: the transfer to the
// called program, the return on M99, the modal (G66) call after a motion
// block, and the undoing of a call whose program cannot be run. Block
// execution sets the calls up (call_setup.cpp); run control asks these
// functions what to do and moves the editor.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "interp/machine_state.h"
#include "interp/run_fields.h"
#include "options/options_block.h"

namespace osmet {

// CallFrame::CallType of the two kinds of call.
inline constexpr std::int32_t kSubprogramCallType = 98;
inline constexpr std::int32_t kMacroCallType = 65;

// The special codes: 4 rows of 10 entries (MacroCallNo, MacroCallOn), kept
// row after row in RunFields::SpecialCodes and SpecialCodeFlags.
inline constexpr std::size_t kSpecialCodeRows = 4;
inline constexpr std::size_t kSpecialCodesPerRow = 10;
static_assert(kSpecialCodeRows * kSpecialCodesPerRow == kSpecialCodeCount);

// The call a block set up (ProgramControlCode 98 or OneShotG 65).
struct CallRequest {
  std::int32_t Program = 0;        // the called program number; 0 stops the run
  std::int32_t StartSequence = 0;  // H of M98: start at N(H) of the called program; 0 = its first line
};

// The call set up by the block just executed, if any.
std::optional<CallRequest> PendingCall(const MachineState& state);

// A call that cannot be made (P0, program not in the document): nesting
// depth, MacroLevel, CallPendingDepth and the call-stack entry as before the
// block.
void UndoPendingCall(MachineState& state);

// What the run loop does for an M99.
struct ReturnAction {
  enum class Kind {
    EndOfProgram,   // M99 without P in the main program: counts as M02 (ProgramControlCode is set to 2)
    JumpInMain,     // M99 P in the main program: continue at N(Sequence) from the row after the block
    RestartCalled,  // repeats left: the called program runs again from its first line
    BackToCaller,   // continue in CallerProgram after ReturnLine (then at N(Sequence) when not 0)
  };
  Kind kind = Kind::EndOfProgram;
  std::int32_t CallerProgram = 0;  // program-list index (BackToCaller)
  std::int32_t ReturnLine = 0;     // the editor row of the calling block (BackToCaller)
  std::int32_t Sequence = 0;       // P of the M99; 0 = none
  bool MacroReturn = false;        // a G65 call ended: the variable monitor is refreshed
};

// The return of an M99 block (ProgramControlCode 99): the call stack, the
// nesting counters, the modal-call flags and CallPendingDepth are brought
// back as the return requires; the block is marked a macro statement block
// when it returned from a call.
ReturnAction ReturnFromCall(MachineState& state);

// After a motion block: the stored G66 call text to execute now with
// ExecuteBlock(text, 0), when one is stored at ModalCallLevel and not yet
// active; marks it active (and restores CallPendingDepth for a special-code
// text).
std::optional<std::string> TakeModalCall(MachineState& state);

// The special codes of the options (MacroCallNo, MacroCallOn) copied into
// the run fields, whenever the options are applied.
void CopySpecialCodes(RunFields& fields, const OptionsBlock& options);

// DisplaySuppressed for a program about to run: a library program (number
// above 7999) with option Lib_Skip, or any of the other suppressing
// conditions given by run control.
bool LibraryProgramSuppressed(std::int32_t programNumber, const OptionsBlock& options);

}  // namespace osmet
