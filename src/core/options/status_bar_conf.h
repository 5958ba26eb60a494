#pragma once
// StatusBarConf: one 116-byte status-bar record, laid out as in block 1 of
// the parameter file (status_bar_fields.def). Records 0..2 configure the bars
// of the main window, 3..5 those of the editor panel, 6..8 those of the
// drawing panel.

#include <array>
#include <cstddef>

#include "options/field_descriptor.h"
#include "options/fixed_record.h"

namespace osmet {

inline constexpr std::size_t kStatusBarConfSize = 116;
inline constexpr std::size_t kStatusBarCount = 9;

class StatusBarConf : public FixedRecord<kStatusBarConfSize> {
 public:
#define OSMET_STATUS_FIELD(name, offset, type, capacity, firstDefault, otherDefault) \
  OSMET_SCALAR_ACCESSORS(name, offset, type, capacity)
#include "options/status_bar_fields.def"
#undef OSMET_STATUS_FIELD
};

inline constexpr std::array kStatusBarFields = {
#define OSMET_STATUS_FIELD(name, offset, type, capacity, firstDefault, otherDefault) \
  FieldDescriptor{#name, offset, FieldType::type, capacity, 1, 1},
#include "options/status_bar_fields.def"
#undef OSMET_STATUS_FIELD
};

static_assert(FieldsFitRecord(kStatusBarFields, kStatusBarConfSize),
              "status-bar fields must be in record order, must not overlap and must end at 116");
static_assert(FieldNamesUnique(kStatusBarFields), "status-bar field names must be unique");

using StatusBarRecords = std::array<StatusBarConf, kStatusBarCount>;

}  // namespace osmet
