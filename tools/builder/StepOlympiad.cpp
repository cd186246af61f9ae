/*
 * Reads the six grade problem files, checks them and draws each problem's picture, writing nothing
 * if any fault is found. It then replaces the olympiad tables in zstz.mth, writes the two mark
 * pictures, and rebuilds the ASLiti lesson books and ASTest papers from the same parsed problems
 * and drawn pictures. grades and pictures are parallel lists indexed by grade and then problem.
 * From the mark pictures on, a failed write clears ok and stops further writing. Lesson-file
 * faults and the write failure are collected in faults and reported together at the end.
 */
#include "BuildStep.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include "ContentPaths.h"
#include "OlympiadContent.h"
#include "OlympiadLessons.h"
#include "OlympiadPicture.h"
#include "OlympiadProblem.h"
#include "Schema.h"
#include "SchemaFiles.h"

using namespace olympiad;

// The olympiad centre's content:
//   Data/zstz.mth  tables aoshu1 .. aoshu6   from content/olympiad/grade<N>.txt, every problem checked
//   Data/dsmall.png, Data/csmall.png         the right and wrong marks of a handed-in paper
//   Data/ASLiti/book<N>.dat, book<N>/<i>.png the lesson list and the worked-example pictures
//   Data/ASTest/book<N>/<name>.mht, key/<name>答案.mht   stored papers and their answer sheets
// The lesson pictures are plain PNG files: nothing is enciphered, so nothing is ever deciphered
// to a temporary file either.
namespace {

// Creates the knowledge schema if it is missing, then, in one transaction, replaces the table for
// grade g+1 with that grade's problems. A failed statement rolls back all grades; why is set only
// when it is given.
bool writeTables(const QString &path, const QList<QList<ContentProblem>> &grades,
                 const QList<QList<QByteArray>> &pictures, QString *error)
{
    return content::withDatabase(path, [&](QSqlDatabase &db, QString *why) {
        if (!Schema::createKnowledge(db, why) || !db.transaction())
            return false;
        for (int g = 0; g < grades.size(); ++g) {
            const QString table = Schema::olympiadTable(g + 1);
            QSqlQuery q(db);
            bool ok = q.exec(QStringLiteral("DELETE FROM %1").arg(table));
            ok = ok && q.prepare(QStringLiteral("INSERT INTO %1 (编号, 题目, 题目用图, 说明, 备注) VALUES (?, ?, ?, ?, ?)").arg(table));
            // ok in the loop condition stops binding once a statement has failed.
            for (int i = 0; ok && i < grades.at(g).size(); ++i) {
                const ContentProblem &p = grades.at(g).at(i);
                q.addBindValue(p.number);
                q.addBindValue(p.text);
                // An empty picture is bound as a null byte-array QVariant, so problems without a
                // picture store NULL rather than empty bytes.
                q.addBindValue(pictures.at(g).at(i).isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                               : QVariant(pictures.at(g).at(i)));
                q.addBindValue(p.answers);
                q.addBindValue(p.solution);
                ok = q.exec();
            }
            if (!ok) {
                if (why)
                    *why = table + QStringLiteral(": ") + q.lastError().text();
                db.rollback();
                return false;
            }
        }
        return db.commit();
    }, error);
}

// Draws a 40×40 transparent image with a 6-pixel round-capped stroke, a green tick for right and a
// red cross for wrong, and returns it encoded as PNG bytes.
QByteArray markPng(bool right)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(right ? QColor(0x2e, 0xa0, 0x43) : QColor(0xe0, 0x30, 0x30), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        p.drawPolyline(QPolygonF{QPointF(7, 21), QPointF(17, 31), QPointF(34, 8)});
    } else {
        p.drawLine(10, 10, 30, 30);
        p.drawLine(30, 10, 10, 30);
    }
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}

static bool buildOlympiad(const BuildContext &ctx)
{
    QTextStream err(stderr);
    const QString source = ctx.contentDir + QStringLiteral("/olympiad");
    QStringList faults;
    QList<QList<ContentProblem>> grades;
    QList<QList<QByteArray>> pictures;
    int equations = 0;
    // Grade g's problems land at index g-1. readGradeFile's faults and checkGrade's faults go to
    // the same list.
    for (int g = 1; g <= 6; ++g) {
        grades.append(readGradeFile(source + QStringLiteral("/grade%1.txt").arg(g), g, &faults));
        faults += checkGrade(g, grades.last(), &equations);
        QList<QByteArray> drawn;
        // Every picture is drawn once here, so the tables and the stored papers use the same
        // bytes.
        for (const ContentProblem &p : grades.last())
            drawn.append(p.picture.isEmpty() ? QByteArray() : drawPicture(p.picture));
        pictures.append(drawn);
    }
    if (!faults.isEmpty()) {
        for (const QString &f : std::as_const(faults))
            err << "olympiad: " << f << '\n';
        return false;
    }
    QString error;
    if (!writeTables(ctx.dataDir + QStringLiteral("/zstz.mth"), grades, pictures, &error)) {
        err << "olympiad tables: " << error << '\n';
        return false;
    }
    bool ok = content::writeFile(ctx.dataDir + QStringLiteral("/dsmall.png"), markPng(true))
        && content::writeFile(ctx.dataDir + QStringLiteral("/csmall.png"), markPng(false));

    // Worked examples: every lesson title in the list, a picture for each lesson with an example.
    QDir(ctx.dataDir + QStringLiteral("/ASLiti")).removeRecursively();
    for (int g = 1; ok && g <= 6; ++g) {
        const QList<Lesson> lessons = readLessonFile(source + QStringLiteral("/lessons%1.txt").arg(g), &faults);
        QStringList titles;
        for (const Lesson &l : lessons)
            titles << l.title;
        const QString book = ctx.dataDir + QStringLiteral("/ASLiti/book%1").arg(g);
        // book<g>.dat holds one lesson title per line with a final newline; lesson i, counted from
        // 0, gets picture i+1.png.
        ok = content::writeFile(book + QStringLiteral(".dat"), (titles.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        for (int i = 0; ok && i < lessons.size(); ++i)
            if (lessons.at(i).hasExample())
                ok = content::writeFile(book + QStringLiteral("/%1.png").arg(i + 1),
                                        lessonPicture(lessons.at(i), gradeNumeral(g) + QStringLiteral("年级奥数精品例题")));
        if (lessons.size() < 8 || lessons.size() < 3 || !lessons.at(0).hasExample() || !lessons.at(1).hasExample()
            || !lessons.at(2).hasExample())
            faults << QStringLiteral("lessons%1.txt: needs at least eight lessons, the first three with an example").arg(g);
    }

    // Stored papers: paper j of a grade takes problems j, j+8, j+16, ... (ten, from every set).
    QDir(ctx.dataDir + QStringLiteral("/ASTest")).removeRecursively();
    for (int g = 1; ok && g <= 6; ++g) {
        const QString folder = ctx.dataDir + QStringLiteral("/ASTest/book%1").arg(g);
        for (int j = 1; ok && j <= 4; ++j) {
            QList<ContentProblem> chosen;
            QList<QByteArray> drawn;
            // n counts from 1. Paper j takes problems j, j+8, … until ten are chosen or the grade
            // runs out; with 80 problems, paper 2 gets 2, 10, …, 74.
            for (int n = j; n <= grades.at(g - 1).size() && chosen.size() < 10; n += 8) {
                chosen.append(grades.at(g - 1).at(n - 1));
                drawn.append(pictures.at(g - 1).at(n - 1));
            }
            const QString name = gradeNumeral(g) + QStringLiteral("年级奥数测试卷（%1）").arg(j);
            ok = content::writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".mht"), paperArchive(name, chosen, drawn))
                && content::writeFile(folder + QStringLiteral("/key/") + name + QStringLiteral("答案.mht"),
                                      answerArchive(name + QStringLiteral("答案"), chosen));
        }
    }
    // Recorded as a fault so that the return value reports the failure.
    if (!ok)
        faults << QStringLiteral("cannot write the olympiad files under ") + ctx.dataDir;
    for (const QString &f : std::as_const(faults))
        err << "olympiad: " << f << '\n';
    // True only when no lesson fault and no write failure was recorded.
    return faults.isEmpty();
}

static BuildStepRegistration registration{{QStringLiteral("olympiad"), 45, &buildOlympiad}};
