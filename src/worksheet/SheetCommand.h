#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "WorksheetPaper.h"

// Printable worksheets without the program's windows (qorivo-cli sheet): the same choices,
// the same mapping to family, range and limit, and the same sections as the worksheet screen.
namespace worksheet {

struct SheetRequest
{
    WorksheetChoices choices;
    std::optional<quint64> seed;   // none: the clock
    QString format = QStringLiteral("jsonl");
    QString out;                   // empty or "-": standard output
};

QString sheetUsage();

// Parses the arguments after "sheet"; on a bad argument returns nothing and sets `error` to
// a one-line message.
std::optional<SheetRequest> parseSheetArguments(const QStringList &args, QString *error);

WorksheetPaper composeSheet(const SheetRequest &request);

// One JSON object per question, one per line.
QByteArray sheetJsonl(const WorksheetPaper &paper);
// The paper as the worksheet screen's save copy holds it, as UTF-8 lines.
QByteArray sheetText(const WorksheetPaper &paper);
// An A4 worksheet in two columns followed by an answer-key page; empty when it cannot be drawn.
QByteArray sheetPdf(const WorksheetPaper &paper);

}
