#pragma once

#include <QByteArray>
#include <QStringList>

// The worksheet's save copy as a rich-text (RTF) document that word processors open: the
// first line is the title (centred, bold, large), the third the header line (centred), the
// rest the sections and questions. Chinese text is written as \uN? escapes under code page 936,
// so the file itself is plain ASCII.
QByteArray worksheetRtf(const QStringList &saveCopy);
