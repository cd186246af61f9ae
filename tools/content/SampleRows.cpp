/*
 * Fills each question-bank table of an edition with placeholder rows inside one transaction.
 * insertSampleRows walks the volumes, the units and the papers of each unit's first section. For
 * each paper it asks paperSamples for three questions and binds each Sample to the same prepared
 * INSERT. Numbers come from a seed built from volume, unit and paper, so nothing is random. Book1
 * unit 1 paper 1 gets a fourth question whose picture comes from sampleCountingPicture, and a
 * failed insert rolls back everything written so far.
 */
#include "SampleRows.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

#include "GradeTerm.h"
#include "Schema.h"
#include "TextbookCatalogue.h"

namespace content {

namespace {
// The answer gap written into fill-in questions, between full-width brackets.
const QString blank = QStringLiteral("（\u3000\u3000）");

// One question row before binding: type is 0 for the fill-in, 1 for the choice and 2 for the
// true/false question built by paperSamples.
struct Sample
{
    QString text;
    QStringList options;  // four, or empty
    QString answer;
    int type = 0;
    int points = 0;
    int difficulty = 1;
    // Filled only for the counting question; an empty picture is stored as SQL NULL.
    QByteArray picture;
};

// Numbers that suit the grade: sums within 10 in grade 1, growing with the grade.
int limitFor(int volume)
{
    // Indexed by volume - 1, so volume must lie in 1..12.
    static const int limits[] = {10, 20, 100, 100, 1000, 1000, 10000, 10000, 10000, 10000, 100000, 100000};
    return limits[volume - 1];
}

QList<Sample> paperSamples(int volume, int unit, int paper)
{
    const int limit = limitFor(volume);
    // Deterministic numbers from the position, so every build writes the same rows.
    const int seed = volume * 131 + unit * 17 + paper * 7;
    // a and b lie in 1..limit/2, so their sum stays within limit; for volume 1, unit 1, paper 1
    // the seed is 131 + 17 + 7 = 155, giving a = 1 + 155 % 5 = 1 and b = 1 + 465 % 5 = 1.
    const int a = 1 + seed % (limit / 2);
    const int b = 1 + (seed * 3) % (limit / 2);
    QList<Sample> samples;

    Sample fill;
    if (GradeTerm::grade(volume) == 1) {
        fill.text = QStringLiteral("%1＋%2＝%3").arg(a).arg(b).arg(blank);
        fill.answer = QString::number(a + b);
    } else {
        // Outside grade 1 the fill-in is a times-table fact with both factors in 2..9.
        const int x = 2 + seed % 8, y = 2 + (seed / 3) % 8;
        fill.text = QStringLiteral("%1×%2＝%3").arg(x).arg(y).arg(blank);
        fill.answer = QString::number(x * y);
    }
    fill.type = 0;
    // Points of 40, 30 and 30 make each paper total 100 before any picture question is added.
    fill.points = 40;
    fill.difficulty = 1;
    samples << fill;

    Sample choice;
    const QList<int> numbers = {a, b, a + b, (a > b ? a - b : b - a)};
    // Since a and b are at least 1, a + b is strictly larger than the other three numbers, so the
    // answer always comes out as C.
    int largest = 0;
    for (int i = 1; i < numbers.size(); ++i)
        if (numbers.at(i) > numbers.at(largest))
            largest = i;
    choice.text = QStringLiteral("下面哪个数最大？");
    for (int i = 0; i < 4; ++i)
        choice.options << QStringLiteral("(%1):%2").arg(QChar(u'A' + i)).arg(numbers.at(i));
    choice.answer = QString(QChar(u'A' + largest));
    choice.type = 1;
    choice.points = 30;
    choice.difficulty = 2;
    samples << choice;

    Sample judge;
    // Even seeds show the true sum and expect √; odd seeds show the sum plus one and expect ×, so
    // seed 155 gives 1＋1＝3 marked ×.
    const bool right = seed % 2 == 0;
    const int shown = right ? a + b : a + b + 1;
    judge.text = QStringLiteral("%1＋%2＝%3").arg(a).arg(b).arg(shown);
    judge.answer = right ? QStringLiteral("√") : QStringLiteral("×");
    judge.type = 2;
    judge.points = 30;
    judge.difficulty = 3;
    samples << judge;
    return samples;
}
}

QByteArray sampleCountingPicture(int count)
{
    const int cell = 60;
    // Five 60-pixel cells per row plus a 10-pixel margin on each side; 7 things need (7 + 4) / 5 =
    // 2 rows, giving a 320 × 140 image.
    QImage image(cell * 5 + 20, cell * ((count + 4) / 5) + 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 3));
    p.setBrush(QColor(0xef, 0x53, 0x50));
    for (int i = 0; i < count; ++i)
        p.drawEllipse(QPoint(10 + cell / 2 + (i % 5) * cell, 10 + cell / 2 + (i / 5) * cell), 22, 22);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

bool insertSampleRows(QSqlDatabase &db, const CatalogueEdition &edition, QString *error)
{
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    for (int volume = 1; volume <= edition.volumes.size(); ++volume) {
        const QString table = GradeTerm::tableName(volume);
        // A volume whose table is not one of the schema's question-bank tables gets no rows.
        if (!Schema::questionBankTables().contains(table))
            continue;
        QSqlQuery q(db);
        // The sixteen placeholders are bound by position, so the values list below must follow
        // this column order.
        q.prepare(QStringLiteral("INSERT INTO %1 (第几章, 第几节, 题目, 题目A, 题目B, 题目C, 题目D, 解答, 题目类型, "
                                 "题目分数, 题目用图, 归类, 试卷范围, 难度, 收藏, 备注) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(table));
        const QList<CatalogueUnit> &units = edition.volumes.at(volume - 1);
        for (int unit = 1; unit <= units.size(); ++unit) {
            // Only the first section of each unit receives papers, so every unit needs at least
            // one section.
            const CatalogueSection &section = units.at(unit - 1).sections.first();
            for (int paper = 1; paper <= section.papers; ++paper) {
                QList<Sample> samples = paperSamples(volume, unit, paper);
                if (volume == 1 && unit == 1 && paper == 1) {
                    Sample picture;
                    picture.text = QStringLiteral("数一数，图中有%1个圆。").arg(blank);
                    picture.answer = QStringLiteral("7");
                    picture.picture = sampleCountingPicture(7);
                    picture.points = 10;
                    picture.difficulty = 1;
                    samples << picture;
                }
                for (const Sample &s : std::as_const(samples)) {
                    // 第几章 takes the unit number, 第几节 is always section 1 and 试卷范围 takes the paper
                    // number; missing options become empty strings.
                    const QVariantList values = {
                        QString::number(unit), QStringLiteral("1"), s.text,
                        s.options.value(0), s.options.value(1), s.options.value(2), s.options.value(3),
                        s.answer, s.type, s.points,
                        s.picture.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(s.picture),
                        QStringLiteral("1"), QString::number(paper), s.difficulty, QString(),
                        QStringLiteral("先想一想，再动笔。")};
                    for (int i = 0; i < values.size(); ++i)
                        q.bindValue(i, values.at(i));
                    if (!q.exec()) {
                        if (error)
                            *error = table + QStringLiteral(": ") + q.lastError().text();
                        // The rollback also discards rows from earlier volumes, because all
                        // volumes share the one transaction.
                        db.rollback();
                        return false;
                    }
                }
            }
        }
    }
    if (!db.commit()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

}
