#pragma once

#include <QString>

#include "Report.h"

class Dataset;

// The two sheets printed from a set of question rows: `fr_ceshi` (the questions, numbered, with
// their options and pictures) and `fr_ceshikey` (the answers). Rows whose 题目 is empty are left
// out; the set's current record is kept.
namespace PaperReports {

BandedReport fr_ceshi(Dataset &questions, const QString &title);
BandedReport fr_ceshikey(Dataset &questions, const QString &title);

// The title band: the title centred, large and bold.
QString titleHtml(const QString &title);

}
