#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The tables and fields of the three database files, and the fixed lists every table name in SQL
// comes from. Each file keeps its schema version in PRAGMA user_version; an older pupil's
// database is brought up to date step by step inside one transaction, keeping its rows.
//
// Question bank (Data/PEPMath.mth, sj.mth, bsd.mth): book1 .. book12, one QuestionRecord a row.
// Pupil's database (默认用户.mat): ceshi, Unitceshi, selfinfo (one row), Mylesson (one row of 64
// texts). Knowledge database (zstz.mth): aoshu1 .. aoshu6 and the eight knowledge tables.
namespace Schema {

// Question bank version 2 added 其他解答, the other equally right forms beside 解答.
constexpr int questionBankVersion = 2;
constexpr int selfVersion = 1;
constexpr int knowledgeVersion = 1;

// Field names, so a typo is a compile error rather than an empty column.
namespace Field {
inline const QString number = QStringLiteral("编号");
inline const QString unit = QStringLiteral("第几章");
inline const QString section = QStringLiteral("第几节");
inline const QString question = QStringLiteral("题目");
inline const QString optionA = QStringLiteral("题目A");
inline const QString optionB = QStringLiteral("题目B");
inline const QString optionC = QStringLiteral("题目C");
inline const QString optionD = QStringLiteral("题目D");
inline const QString answer = QStringLiteral("解答");
inline const QString alternatives = QStringLiteral("其他解答");
inline const QString type = QStringLiteral("题目类型");
inline const QString points = QStringLiteral("题目分数");
inline const QString picture = QStringLiteral("题目用图");
inline const QString category = QStringLiteral("归类");
inline const QString paper = QStringLiteral("试卷范围");
inline const QString difficulty = QStringLiteral("难度");
inline const QString favourite = QStringLiteral("收藏");
inline const QString note = QStringLiteral("备注");
inline const QString explanation = QStringLiteral("说明");
inline const QString figure = QStringLiteral("所用图形");
inline const QString serial = QStringLiteral("序号");
}

// The fixed table lists.
QStringList questionBankTables();   // book1 .. book12
QStringList olympiadTables();       // aoshu1 .. aoshu6
QStringList knowledgeTables();      // sxmt sxqt swrz shzdsx txtd MathGS awwsm sxmj
QStringList selfTables();           // ceshi Unitceshi selfinfo Mylesson
bool isKnownTable(const QString &name);  // in one of the lists above (exact spelling)

// The knowledge table of a category caption ("数学名题" -> "sxmt"); empty when unknown.
QString knowledgeTableFor(const QString &caption);
// The olympiad table of grade 1..6 ("aoshu3"); empty outside 1..6.
QString olympiadTable(int grade);

// The question bank's fields in table order.
QStringList questionFields();

// Journal mode and synchronous setting of every connection: a rollback journal (one file, no
// side files left beside it, works the same in a read-only folder) with synchronous FULL, so a
// write is on disk when its statement returns. False when the database refuses them.
bool applyConnectionSettings(QSqlDatabase &db);

// Creates the tables (and indexes) of an empty file and sets its version. False with `error` set
// when a statement fails; nothing is left half-made (one transaction).
bool createQuestionBank(QSqlDatabase &db, QString *error = nullptr);
bool createKnowledge(QSqlDatabase &db, QString *error = nullptr);
// Brings a question bank of an older version up to date in place, keeping every row and its
// 收藏: version 2 adds the column 其他解答 (empty) to book1 .. book12. True when already current.
bool upgradeQuestionBank(QSqlDatabase &db, QString *error = nullptr);
// Creates the pupil's database when the file is empty, or upgrades an older one in place: missing
// tables, columns and the single rows of selfinfo and Mylesson are added; existing rows are kept.
bool createOrUpgradeSelf(QSqlDatabase &db, QString *error = nullptr);

// The file's PRAGMA user_version; -1 when it cannot be read (not a database).
int version(QSqlDatabase &db);
// True when every table named exists. Also fails on a file that is not a database.
bool hasTables(QSqlDatabase &db, const QStringList &tables);

}
