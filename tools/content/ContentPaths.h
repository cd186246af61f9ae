#pragma once

#include <QString>

// Small helpers shared by the content generators.
namespace content {
// Writes bytes to `path`, creating its folder; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
// Reads a whole UTF-8 text file; empty when it cannot be read.
QString readText(const QString &path);
}
