/*
 * Builds the default option records by expanding the field tables with macros: each field entry
 * becomes a setter call. The value comes from the settings column or the main-program column, and
 * StoredDefault converts it to the stored type. Grid fields get the same value in every cell
 * through ForEachCell. Status-bar record 0 takes the first-record column and every other record
 * takes the other column.
 */
#include "options/option_defaults.h"

#include <string>

#include "base/cp932.h"
#include "options/colours.h"

namespace osmet {
namespace {

// Default texts are written in UTF-8 in the field tables; the records hold
// Shift-JIS.
template <FieldType T, typename V>
auto StoredDefault(const V& value) {
  // Text defaults go through the UTF-8 to Shift-JIS conversion; every other kind is cast to its
  // field value type, so a literal of any numeric type fits the setter.
  if constexpr (T == FieldType::Str) {
    return cp932::FromUtf8(value);
  } else {
    return static_cast<FieldValue<T>>(value);
  }
}

template <typename SetCell>
void ForEachCell(int rows, int cols, SetCell setCell) {
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) setCell(row, col);
  }
}

// Both default sets come from the one field table; `settings` picks the
// column.
OptionsBlock DefaultOptions(bool settings) {
  OptionsBlock block;
#define OSMET_FIELD(name, fileOffset, type, capacity, settingsDefault, mainDefault) \
  block.Set##name(StoredDefault<FieldType::type>(settings ? (settingsDefault) : (mainDefault)));
#define OSMET_FIELD_GRID(name, fileOffset, type, rows, cols, settingsDefault, mainDefault)                   \
  ForEachCell(rows, cols, [&](int row, int col) {                                                            \
    block.Set##name(row, col, StoredDefault<FieldType::type>(settings ? (settingsDefault) : (mainDefault))); \
  });
#include "options/option_fields.def"
#undef OSMET_FIELD
#undef OSMET_FIELD_GRID
  return block;
}

}  // namespace

OptionsBlock MainProgramOptions() { return DefaultOptions(false); }

OptionsBlock SettingsDefaultOptions() { return DefaultOptions(true); }

StatusBarRecords SettingsDefaultStatusBars() {
  StatusBarRecords records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const bool first = i == 0;
#define OSMET_STATUS_FIELD(name, offset, type, capacity, firstDefault, otherDefault) \
  records[i].Set##name(StoredDefault<FieldType::type>(first ? (firstDefault) : (otherDefault)));
#include "options/status_bar_fields.def"
#undef OSMET_STATUS_FIELD
  }
  return records;
}

}  // namespace osmet
