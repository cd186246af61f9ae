/*
 * Reads and checks the knowledge category files. Only when no problem is found does it rewrite the
 * knowledge tables of zstz.mth, regenerate the picture folder and draw the background. The table
 * rows are replaced inside one transaction, so a failed insert leaves every table as it was.
 * Pictures are drawn from each article's drawing recipe and named by pictureName(), so two
 * articles sharing a name must also share a recipe.
 */
#include "BuildStep.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include "KnowledgeArticles.h"
#include "KnowledgePictures.h"
#include "Schema.h"
#include "SchemaFiles.h"

// The knowledge browser's articles and pictures:
//   Data/zstz.mth    the eight knowledge tables, twenty articles each, from content/knowledge/
//   Data/zstz/       the articles' pictures, <所用图形 or title>.jpg
//   Data/bg/zstz1.jpg the paper behind the article pages
// Only the knowledge tables are rewritten; the olympiad tables of the same file stay as they are.
namespace {

// Each category file maps to one table, whose rows are deleted and reinserted in file order. Any
// failed statement rolls back everything done so far across all tables. error receives the table
// name and, for inserts, the article title; error must not be null.
bool fillTables(QSqlDatabase &db, const QList<content::knowledge::CategoryFile> &files, QString *error)
{
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    for (const content::knowledge::CategoryFile &file : files) {
        const QString table = Schema::knowledgeTableFor(file.category);
        QSqlQuery q(db);
        // The table name comes from the fixed list of knowledge tables.
        if (!q.exec(QStringLiteral("DELETE FROM ") + table)) {
            *error = table + QStringLiteral(": ") + q.lastError().text();
            db.rollback();
            return false;
        }
        // The prepared statement is reused for each article, and each exec consumes the four
        // values bound just before it.
        q.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (题目, 说明, 备注, 所用图形) VALUES (?, ?, ?, ?)"));
        for (const content::knowledge::Article &a : file.articles) {
            q.addBindValue(a.title);
            q.addBindValue(content::knowledge::bodyHtml(a));
            q.addBindValue(content::knowledge::answerText(a));
            q.addBindValue(a.figure);
            if (!q.exec()) {
                *error = table + QStringLiteral(" ") + a.title + QStringLiteral(": ") + q.lastError().text();
                db.rollback();
                return false;
            }
        }
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

// Saves at JPEG quality 92; a null image fails without a save being attempted.
bool writeJpeg(const QImage &image, const QString &path)
{
    return !image.isNull() && image.save(path, "JPG", 92);
}

bool buildKnowledge(const BuildContext &ctx)
{
    QTextStream err(stderr);
    QStringList problems;
    const QList<content::knowledge::CategoryFile> files =
        content::knowledge::readFolder(ctx.contentDir + QStringLiteral("/knowledge"), &problems);
    QStringList categories;
    QHash<QString, QString> drawings;  // picture name -> recipe: one picture file, one drawing
    for (const content::knowledge::CategoryFile &file : files) {
        problems << content::knowledge::check(file);
        for (const content::knowledge::Article &a : file.articles) {
            if (a.drawing.isEmpty())
                continue;
            const QString name = a.pictureName();
            // A name repeated with the same recipe is accepted; only a different recipe counts as
            // a problem.
            if (drawings.contains(name) && drawings.value(name) != a.drawing)
                problems << name + QStringLiteral(".jpg is drawn two different ways");
            drawings.insert(name, a.drawing);
        }
        // Two files with one category would both go to the same table, and the second would delete
        // the first's rows.
        if (categories.contains(file.category))
            problems << file.path + QStringLiteral(": category ") + file.category + QStringLiteral(" twice");
        categories << file.category;
    }
    if (files.size() != Schema::knowledgeTables().size())
        problems << QStringLiteral("%1 category files, not %2").arg(files.size()).arg(Schema::knowledgeTables().size());
    if (!problems.isEmpty()) {
        for (const QString &p : std::as_const(problems))
            err << "knowledge: " << p << '\n';
        return false;
    }

    QString error;
    const QString zstz = ctx.dataDir + QStringLiteral("/zstz.mth");
    // withDatabase runs fillTables on the open file; only the knowledge tables are deleted, so
    // other tables in zstz.mth keep their rows.
    if (!content::withDatabase(zstz, [&files](QSqlDatabase &db, QString *why) { return fillTables(db, files, why); }, &error)) {
        err << "knowledge database: " << error << '\n';
        return false;
    }

    const QString pictureDir = ctx.dataDir + QStringLiteral("/zstz");
    // Cleared first so pictures of removed articles do not remain; an article name drawn twice
    // simply overwrites the same file.
    QDir(pictureDir).removeRecursively();
    QDir().mkpath(pictureDir);
    for (const content::knowledge::CategoryFile &file : files) {
        for (const content::knowledge::Article &a : file.articles) {
            if (a.drawing.isEmpty())
                continue;
            const QString path = pictureDir + QLatin1Char('/') + a.pictureName() + QStringLiteral(".jpg");
            if (!writeJpeg(content::knowledge::pictures::draw(a.drawing), path)) {
                err << "knowledge: cannot write " << path << '\n';
                return false;
            }
        }
    }
    // The bg folder may not exist yet on a fresh Data folder.
    QDir().mkpath(ctx.dataDir + QStringLiteral("/bg"));
    if (!writeJpeg(content::knowledge::pictures::background(), ctx.dataDir + QStringLiteral("/bg/zstz1.jpg"))) {
        err << "knowledge: cannot write the background picture\n";
        return false;
    }
    return true;
}
}

static BuildStepRegistration registration{{QStringLiteral("knowledge"), 45, &buildKnowledge}};
