#pragma once
// OptionsBlock: the 4,240 bytes of options, laid out exactly as block 2 of
// the parameter file (option_fields.def), with a typed accessor pair per
// option: `bool LstLoad() const; void SetLstLoad(bool)`, `Real G0_F() const`,
// `std::string OpenExt1() const` (Shift-JIS bytes), `std::int32_t
// MacroCallNo(int row, int col) const` ...

#include <array>
#include <cstddef>

#include "options/field_descriptor.h"
#include "options/fixed_record.h"

namespace osmet {

inline constexpr std::size_t kOptionsBlockSize = 4240;
// Offset of block 2 in the parameter file; the field table is written in
// file offsets.
inline constexpr std::size_t kOptionsBlockFileOffset = 1044;

class OptionsBlock : public FixedRecord<kOptionsBlockSize> {
 public:
#define OSMET_FIELD(name, fileOffset, type, capacity, settingsDefault, mainDefault) \
  OSMET_SCALAR_ACCESSORS(name, (fileOffset)-kOptionsBlockFileOffset, type, capacity)
#define OSMET_FIELD_GRID(name, fileOffset, type, rows, cols, settingsDefault, mainDefault) \
  OSMET_GRID_ACCESSORS(name, (fileOffset)-kOptionsBlockFileOffset, type, rows, cols)
#include "options/option_fields.def"
#undef OSMET_FIELD
#undef OSMET_FIELD_GRID
};

// The fields of OptionsBlock in file order; offsets are within the block.
inline constexpr std::array kOptionFields = {
#define OSMET_FIELD(name, fileOffset, type, capacity, settingsDefault, mainDefault) \
  FieldDescriptor{#name, (fileOffset)-kOptionsBlockFileOffset, FieldType::type, capacity, 1, 1},
#define OSMET_FIELD_GRID(name, fileOffset, type, rows, cols, settingsDefault, mainDefault) \
  FieldDescriptor{#name, (fileOffset)-kOptionsBlockFileOffset, FieldType::type, 0, rows, cols},
#include "options/option_fields.def"
#undef OSMET_FIELD
#undef OSMET_FIELD_GRID
};

static_assert(FieldsFitRecord(kOptionFields, kOptionsBlockSize),
              "option fields must be in file order, must not overlap and must end at 4,240");
static_assert(FieldNamesUnique(kOptionFields), "option names must be unique");

}  // namespace osmet
