#pragma once
// Canned cycles expanded into ordinary blocks: the elementary moves of one
// hole (or one lathe cycle) and the repeat block that positions the next
// hole. Run control executes the blocks one per step.
//
// The run loop's part, after a block read while a cycle is modal and
// CycleRepeatRunning is clear:
//  1. With ModalChanged set, ExpandCycle; its list replaces the kept one
//     (without ModalChanged the kept list is used again at the new position).
//     nullopt stops the run.
//  2. When the repeat count CycleParams[L] rounds to 1 or more AND the list
//     holds at least one block: L := L - 1, the list runs from its first
//     block with CycleRepeatRunning set. Otherwise - a count of 0, or an
//     empty list (milling G77 to G79 write no moves) - nothing runs: L := 0
//     and CycleRepeatRunning stays clear, so the run never waits for blocks
//     that do not exist.
//  3. In both cases CycleParamVacant[L] := (L == 0).
//  4. After the last block of the list: CycleRepeatBlock is executed as an
//     ordinary block, then CycleRepeatRunning and ModalChanged are cleared;
//     while L is still positive the list runs again (step 2).
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "interp/interp_host.h"
#include "interp/machine_state.h"
#include "interp/run_fields.h"
#include "options/options_block.h"

namespace osmet {

// The axes (0 X, 1 Y, 2 Z) of a cycle in a plane: the depth axis and the two
// positioning axes.
struct CyclePlaneAxes {
  std::size_t depth = 2;
  std::array<std::size_t, 2> positioning{0, 1};
};

// The axes in the plane of ModalRecord[2]: G17 depth Z, positioning X and Y;
// G18 depth Y, positioning X and Z; G19 depth X, positioning Y and Z.
// nullopt for any other plane value.
std::optional<CyclePlaneAxes> CyclePlane(const MachineState& state);

// ExpandCycle: the block texts of one hole from CycleParams, the plane, the
// work offset and the options (milling), or of one lathe cycle (lathe view,
// fields.MillingMode false). nullopt after an error: the message was shown
// through `host`, ProgramControlCode is -4 and the parameters are unchanged.
// Clears CycleRGiven and CycleDepthGiven on success; converts incremental R
// and depth values once.
//
// Milling: R vacant gives "Ｒが未指定です！", the depth parameter of the plane
// vacant "加工深さが未指定です！". G77 to G79 give an empty list. Every other
// cycle ends with "(DRAW-OFFSET)", the return to the R level (G99) or the
// initial level (G98) and an empty block. Lathe: no checks; G77 to G79 write
// their four moves, every cycle ends with an empty block.
std::optional<std::vector<std::string>> ExpandCycle(MachineState& state, RunFields& fields, const OptionsBlock& options,
                                                    InterpreterHost& host);

// The repeat block after the last block of the list: "G" + the cycle's
// distance mode, then (repeat count >= 1) the positioning words of the plane
// that are given; with a count below 1 those parameters and the count are
// cleared and marked vacant.
std::string CycleRepeatBlock(MachineState& state, const RunFields& fields);

}  // namespace osmet
