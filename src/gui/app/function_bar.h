#pragma once
// The function bar at the bottom of the window: twelve buttons F1..F12 that
// show the plain, Shift or Ctrl set of the function-key map. A button shows
// its item's caption cut before the first "(", is enabled exactly when the
// item is, and carries the tag of its set and key; clicking it reports the
// tag. The buttons share the width equally, but none is narrower than the
// longest caption of its key, so no caption is cut.

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "app/function_keys.h"
#include "options/options_block.h"

namespace osmet {

class CommandActions;

class FunctionBar : public QWidget {
  Q_OBJECT

 public:
  FunctionBar(const CommandActions& commands, QWidget* parent = nullptr);

  void SetMap(FunctionKeyMap map);
  void Refresh(FunctionKeySet set);
  FunctionKeySet ShownSet() const { return shown_; }
  // Button height, font and visibility of the options (FuncHeight,
  // FuncFontName, FuncFontSize, FuncFontStyle, FuncShow).
  void ApplyOptions(const OptionsBlock& options);

  const QPushButton& Button(int key) const { return *buttons_.at(static_cast<std::size_t>(key - 1)); }
  int Tag(int key) const;
  // The item a button's tag runs; nothing for an empty slot.
  const std::optional<std::string>& ItemOfTag(int tag) const {
    return map_.Slot(FunctionKeySetOfTag(tag), FunctionKeyOfTag(tag));
  }

 Q_SIGNALS:
  void clicked(int tag);

 private:
  // The caption a key shows in a set; empty for an empty slot.
  QString Caption(FunctionKeySet set, int key) const;
  // Each button as wide as the longest caption of its key at least.
  void FitCaptions();

  const CommandActions& commands_;
  FunctionKeyMap map_;
  FunctionKeySet shown_ = FunctionKeySet::Plain;
  std::array<QPushButton*, keys::kFunctionKeyCount> buttons_{};
};

}  // namespace osmet
