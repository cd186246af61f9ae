#pragma once

#include <QString>

// Shared pieces of the program's look.
namespace Look {
// A drop-down list with a clear arrow and a highlighted current row in its open list,
// `fontPx` tall text (0 keeps the widget's font) and `border` the colour of its frame.
QString comboStyle(int fontPx, const QString &border = QStringLiteral("#3d9bff"));
}
