#pragma once
// The one mapping between the core's view of a line (Shift-JIS bytes, byte
// columns) and the widget's (QString, UTF-16 positions). Every column that
// crosses between EditorPort and the text widget goes through here.
//
// A CR byte inside a line (the core keeps a lone CR as a byte of its line)
// is shown as U+240D, because the text widget would break the line there.

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

namespace osmet {

QString LineToWidget(std::string_view sjisLine);
std::string LineFromWidget(QStringView widgetLine);

// The widget position of a byte column; a column inside a double-byte
// character is taken as that character's start, one past the end as the end.
int WidgetColumn(std::string_view sjisLine, std::size_t byteColumn);

// The byte column of a widget position; a position inside a surrogate pair
// is taken as that character's start.
std::size_t ByteColumn(std::string_view sjisLine, int widgetColumn);

}  // namespace osmet
