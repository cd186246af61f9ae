#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "Report.h"

namespace worksheet {
struct WorksheetPaper;

// The family used for printed questions: a CJK face whose ASCII characters are half as wide as
// its Chinese ones, so the blank "(      )" leaves room to write, as on screen.
QString questionFontFamily();

// The worksheet screen's report (fr_chuti): a title band with the title line (txttitle) and the
// header line (txtmingxi), the print copy as the body (txtmemo), and the page footer.
// `rows` are the print copy's lines split into their one or two questions; `range` is the
// largest operand, which sets the type size.
BandedReport worksheetReport(const QString &title, const QString &header, const QList<QStringList> &rows, int range);

// A printable sheet: title and header line, the numbered questions flowing in two columns,
// then, from a new page, the answer key.
BandedReport sheetReport(const WorksheetPaper &paper);
}
