/*
 * RecordingInterpreterHost answers the interpreter's questions from public fields the test sets
 * beforehand. It appends each notification to a public vector or counter for later checks.
 * PathLine keeps each written line together with the targets it was sent to.
 */
#pragma once
// An InterpreterHost that records what the interpreter asked of it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "interp/interp_host.h"

namespace osmet::test {

struct PathLine {
  std::string text;  // Shift-JIS
  PathOutputTargets targets;
};

class RecordingInterpreterHost : public InterpreterHost {
 public:
  void ShowError(const InterpreterMessage& message) override { errors.push_back(message); }
  void UpdateMonitorLine(std::int32_t number) override { monitorLines.push_back(number); }
  PathOutputTargets ActivePathOutputs() const override { return activeOutputs; }
  void WritePathLine(std::string_view lineSjis, PathOutputTargets targets) override {
    // The view is copied into a string, so the record keeps its bytes after the caller's buffer is
    // gone.
    pathLines.push_back({std::string(lineSjis), targets});
  }
  std::int32_t ExecutingProgramNumber() const override { return programNumber; }
  bool BlockSkipSwitchOn() const override { return blockSkipOn; }
  void AdvanceLineColour() override { ++lineColourChanges; }
  // A tool not put into toolDiameters answers a diameter of 0.
  Real ToolListDiameter(std::int32_t tool) const override {
    const auto found = toolDiameters.find(tool);
    return found == toolDiameters.end() ? 0 : found->second;
  }
  void MarkToolRadius(const Vec3& position, Real radius) override { radiusMarks.push_back({position, radius}); }

  // What the host answers.
  PathOutputTargets activeOutputs;
  // Program number 1 is answered until a test sets another.
  std::int32_t programNumber = 1;
  bool blockSkipOn = false;
  std::map<std::int32_t, Real> toolDiameters;

  // What it was told.
  std::vector<InterpreterMessage> errors;
  std::vector<std::int32_t> monitorLines;
  std::vector<PathLine> pathLines;
  // Counts AdvanceLineColour calls.
  int lineColourChanges = 0;
  struct RadiusMark {
    Vec3 position;
    Real radius;
  };
  // One entry per MarkToolRadius call, in call order.
  std::vector<RadiusMark> radiusMarks;
};

}  // namespace osmet::test
