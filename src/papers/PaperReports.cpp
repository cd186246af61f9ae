#include "PaperReports.h"

#include <QRegularExpression>

#include "Dataset.h"

namespace PaperReports {

namespace {
const char *const kOptionFields[4] = {"题目A", "题目B", "题目C", "题目D"};

// Walks every row with a question, restoring the current record afterwards.
template <typename F>
void eachQuestion(Dataset &rows, F &&f)
{
    if (!rows.isOpen())
        return;
    const int keep = rows.recNo();
    int line = 0;
    for (int n = 1; n <= rows.recordCount(); ++n) {
        rows.setRecNo(n);
        if (rows.text(QStringLiteral("题目")).isEmpty())
            continue;
        f(++line);
    }
    if (keep >= 1 && keep <= rows.recordCount())
        rows.setRecNo(keep);
}

// The number column holds a two-digit number ("10.", "第10题.") on one line, so that the texts of
// questions 9 and 10 start in the same place; longer numbers widen it.
QString numbered(const QString &number, const QString &body)
{
    const int twoDigits = number.startsWith(QStringLiteral("第")) ? 5 : 3;
    const int width = 18 * qMax(int(number.size()), twoDigits) + 12;
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td width=\"%1\" valign=\"top\" style=\"white-space: nowrap;\"><b>").arg(width)
        + number + QStringLiteral("</b></td><td valign=\"top\">") + body + QStringLiteral("</td></tr></table>");
}

// A question on paper keeps its blanks wide enough to write in: spaces stay spaces and an
// empty pair of brackets opens up.
QString withRoomToWrite(const QString &escaped)
{
    // Every blank, however few spaces it holds, opens up to the same width of non-breaking
    // spaces, and word joiners keep a unit of up to two characters after it on its line
    // ("（　　）厘米" never ends a line at "厘").
    static const QRegularExpression blank(QStringLiteral("([（(])[ \\x{3000}]*([）)])(\\p{L}?)(\\p{L}?)"));
    const QString joiner(QChar(0x2060));
    QString text = escaped;
    text.replace(blank, QStringLiteral("\\1") + QString(10, QChar(0x00A0)) + QStringLiteral("\\2") + joiner
                            + QStringLiteral("\\3") + joiner + QStringLiteral("\\4"));
    text.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return text;
}
}

QString titleHtml(const QString &title)
{
    return QStringLiteral("<p align=\"center\" style=\"font-size:20pt; font-weight:bold;\">") + BandedReport::escape(title)
        + QStringLiteral("</p>");
}

BandedReport fr_ceshi(Dataset &questions, const QString &title)
{
    BandedReport report;
    report.name = QStringLiteral("fr_ceshi");
    report.titleHtml = titleHtml(title);
    // Large type for young readers and a gap under each question to work in.
    report.font.setPointSize(14);
    report.bandSpacing = 22;
    eachQuestion(questions, [&](int line) {
        QStringList lines{withRoomToWrite(BandedReport::escape(questions.text(QStringLiteral("题目"))))};
        for (const char *field : kOptionFields) {
            const QString option = questions.text(QString::fromUtf8(field));
            if (!option.trimmed().isEmpty())
                lines.append(BandedReport::escape(option));
        }
        QImage picture;
        try {
            picture = questions.picture(QStringLiteral("题目用图"));
        } catch (...) {
            picture = QImage();
        }
        report.addBand(numbered(QString::number(line) + QLatin1Char('.'), lines.join(QStringLiteral("<br>"))), picture);
        if (!picture.isNull())
            report.bands.last().imageBeside = true;
    });
    return report;
}

BandedReport fr_ceshikey(Dataset &questions, const QString &title)
{
    BandedReport report;
    report.name = QStringLiteral("fr_ceshikey");
    report.titleHtml = titleHtml(title);
    report.font.setPointSize(14);
    report.bandSpacing = 8;
    eachQuestion(questions, [&](int line) {
        report.addBand(numbered(QStringLiteral("第") + QString::number(line) + QStringLiteral("题."),
                                BandedReport::escape(questions.text(QStringLiteral("解答")))));
    });
    return report;
}

}
