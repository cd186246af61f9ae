/*
 * Implements the olympiad subcommand, which reads the per-grade olympiad tables of the data
 * database and either lists them as JSON lines or checks them. readTables opens a read-only SQLite
 * connection under a unique name, fills one list of StoredProblem per requested grade in the order
 * of the grades list, and then removes the connection. runOlympiad indexes tables and grades with
 * the same counter, so the two lists must stay parallel. Check mode gathers faults from picture
 * decoding, olympiad::checkGrade and the numbering rule, prints them to stderr and ends with a
 * summary on stdout.
 */
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>

#include "AppPaths.h"
#include "CliCommand.h"
#include "OlympiadContent.h"
#include "OlympiadProblem.h"
#include "Schema.h"

namespace {

// Holds a content problem together with the raw bytes of its picture column. Listing only asks
// whether those bytes are empty, while check mode decodes them.
struct StoredProblem
{
    olympiad::ContentProblem problem;
    QByteArray picture;
};

// Reads the olympiad tables of Data/zstz.mth; false when the file or a table cannot be read.
bool readTables(const QList<int> &grades, QList<QList<StoredProblem>> &out, QString &error)
{
    const QString path = AppPaths::dataFile(QStringLiteral("zstz.mth"));
    // A fresh UUID in the connection name keeps this connection from colliding with any other
    // entry in QSqlDatabase's global connection registry.
    const QString name = QStringLiteral("cli-olympiad-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // After a failed open, ok is false, so the grade loop breaks at once and control falls
        // through to close and removal.
        if (!db.open()) {
            error = path + QStringLiteral(": cannot be opened");
            ok = false;
        }
        for (int g : grades) {
            if (!ok)
                break;
            QSqlQuery q(db);
            // Columns are read by position: 0 number, 1 question, 2 picture bytes, 3 说明 into
            // answers, 4 备注 into solution. The ORDER BY gives the ascending order that the
            // numbering check compares against.
            if (!q.exec(QStringLiteral("SELECT 编号, 题目, 题目用图, 说明, 备注 FROM %1 ORDER BY 编号").arg(Schema::olympiadTable(g)))) {
                error = path + QStringLiteral(": no table ") + Schema::olympiadTable(g);
                ok = false;
                break;
            }
            QList<StoredProblem> rows;
            while (q.next()) {
                StoredProblem s;
                s.problem.grade = g;
                s.problem.number = q.value(0).toInt();
                s.problem.line = s.problem.number;
                s.problem.text = q.value(1).toString();
                s.picture = q.value(2).toByteArray();
                s.problem.answers = q.value(3).toString();
                s.problem.solution = q.value(4).toString();
                rows.append(s);
            }
            // One list is appended per grade, even when a table has no rows, which keeps out
            // index-aligned with grades.
            out.append(rows);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

int runOlympiad(const QStringList &args)
{
    const QString command = QStringLiteral("olympiad");
    bool check = false;
    QString format = QStringLiteral("jsonl");
    QList<int> grades{1, 2, 3, 4, 5, 6};
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // check is recognised only as the very first argument; anywhere else it is reported as an
        // unknown argument.
        if (a == QStringLiteral("check") && i == 0) {
            check = true;
        } else if (a == QStringLiteral("--grade") && i + 1 < args.size()) {
            bool ok = false;
            const int g = args.at(++i).toInt(&ok);
            // A non-numeric value makes ok false. Example: "--grade 7" fails the range check, and
            // "--grade 3" narrows the run to grade 3 only.
            if (!ok || g < 1 || g > 6)
                return cli::badArguments(command, QStringLiteral("--grade must be 1..6"));
            grades = {g};
        } else if (a == QStringLiteral("--format") && i + 1 < args.size()) {
            format = args.at(++i);
            // jsonl is the only accepted value, so this option changes nothing in the output.
            if (format != QStringLiteral("jsonl"))
                return cli::badArguments(command, QStringLiteral("--format must be jsonl"));
        } else {
            return cli::badArguments(command, QStringLiteral("unknown argument '%1'").arg(a));
        }
    }

    QList<QList<StoredProblem>> tables;
    QString error;
    if (!readTables(grades, tables, error)) {
        QTextStream(stderr) << "qorivo-cli olympiad: " << error << '\n';
        return 1;
    }

    if (!check) {
        // All lines are collected into one buffer and handed to writeOutput in a single call with
        // an empty path.
        QByteArray out;
        for (const QList<StoredProblem> &rows : std::as_const(tables))
            for (const StoredProblem &s : rows) {
                QJsonObject o;
                o.insert(QStringLiteral("grade"), s.problem.grade);
                o.insert(QStringLiteral("number"), s.problem.number);
                o.insert(QStringLiteral("question"), s.problem.text);
                o.insert(QStringLiteral("answers"), QJsonArray::fromStringList(olympiad::splitAnswers(s.problem.answers)));
                o.insert(QStringLiteral("hint"), s.problem.solution);
                // picture reports only that the column held bytes; it does not try to decode them.
                o.insert(QStringLiteral("picture"), !s.picture.isEmpty());
                out += QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
            }
        return cli::writeOutput(QString(), out) ? 0 : 1;
    }

    QTextStream err(stderr);
    QStringList faults;
    int equations = 0;
    int total = 0;
    // t indexes both tables and grades. Example: with --grade 4, tables holds one list and
    // grades.at(0) is 4.
    for (int t = 0; t < tables.size(); ++t) {
        QList<olympiad::ContentProblem> problems;
        for (const StoredProblem &s : tables.at(t)) {
            problems.append(s.problem);
            // An empty picture column means the problem has no picture and is not a fault. Only
            // non-empty bytes that QImage cannot decode are reported.
            if (!s.picture.isEmpty() && QImage::fromData(s.picture).isNull())
                faults << QStringLiteral("grade %1 problem %2: the picture cannot be read").arg(grades.at(t)).arg(s.problem.number);
        }
        // The same equations counter is passed for every grade, and its final value is printed in
        // the summary.
        faults += olympiad::checkGrade(grades.at(t), problems, &equations);
        // Numbers run 1, 2, 3 ... so that set k is exactly 20k - 19 .. 20k.
        for (int i = 0; i < problems.size(); ++i)
            if (problems.at(i).number != i + 1)
                faults << QStringLiteral("grade %1: problem %2 is numbered %3").arg(grades.at(t)).arg(i + 1).arg(problems.at(i).number);
        // total counts every row read, including misnumbered ones. Example: numbers 1, 2, 4 add
        // three problems and the fault "problem 3 is numbered 4".
        total += problems.size();
    }
    for (const QString &f : std::as_const(faults))
        err << f << '\n';
    // The summary is printed even when faults were found. The exit status alone reports whether
    // any fault occurred.
    QTextStream(stdout) << total << " problems, " << equations << " equations recomputed, " << faults.size() << " faults\n";
    return faults.isEmpty() ? 0 : 1;
}

}

static CliRegistration olympiadCommand{{
    QStringLiteral("olympiad"),
    QStringLiteral("the olympiad problems of Data/zstz.mth, listed or checked"),
    QStringLiteral("Usage: qorivo-cli olympiad [--grade N] [--format jsonl]\n"
                   "       qorivo-cli olympiad check [--grade N]\n\n"
                   "jsonl: one object per problem,\n"
                   "  {\"grade\": g, \"number\": n, \"question\": \"...\", \"answers\": [...], \"hint\": \"...\", \"picture\": true|false}\n"
                   "check: every problem has as many answers as blanks, answers a pupil can type, a worked\n"
                   "  solution whose equations recompute, no two alike, and each grade its full sets of twenty;\n"
                   "  exits 1 on any fault."),
    &runOlympiad,
}};
