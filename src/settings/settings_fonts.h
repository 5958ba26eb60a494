#pragma once
// Fonts chosen in the settings window in the options' terms: family name
// (Shift-JIS), size in points and style bits (1 bold, 2 italic).

#include <QFont>

#include "options/editor_appearance.h"

namespace osmet {

FontSpec FontSpecOf(const QFont& font);

}  // namespace osmet
