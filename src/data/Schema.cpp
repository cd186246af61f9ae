#include "Schema.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "DbTransaction.h"

namespace Schema {

namespace {
// Pairs a knowledge table with the caption the screens show for it. knowledgeTables and
// knowledgeTableFor both read the one array below, so their orders agree.
struct Knowledge
{
    const char *table;
    const char *caption;
};

const Knowledge knowledge[] = {
    {"sxmt", "数学名题"},   {"sxqt", "数学趣题"},   {"swrz", "事物认知"}, {"shzdsx", "生活与数学"},
    {"txtd", "图形天地"},   {"MathGS", "数学字典"}, {"awwsm", "爱问为什么"}, {"sxmj", "数学名家"},
};

// The question bank's columns; 编号 is the row's key.
const char *const bookColumns =
    "编号 INTEGER PRIMARY KEY, 第几章 TEXT, 第几节 TEXT, 题目 TEXT, 题目A TEXT, 题目B TEXT, 题目C TEXT, "
    "题目D TEXT, 解答 TEXT, 其他解答 TEXT, 题目类型 INTEGER, 题目分数 INTEGER, 题目用图 BLOB, 归类 TEXT, 试卷范围 TEXT, "
    "难度 INTEGER, 收藏 TEXT, 备注 TEXT";

// Values are bound by position in list order, one per ? placeholder. A failed prepare skips exec
// and is reported the same way. error may be null, and then nothing is written.
bool exec(QSqlDatabase &db, const QString &sql, QString *error, const QVariantList &bindings = {})
{
    QSqlQuery q(db);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &v : bindings)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok && error)
        *error = sql.left(60) + QStringLiteral(": ") + q.lastError().text();
    return ok;
}

bool setVersion(QSqlDatabase &db, int v, QString *error)
{
    // PRAGMA takes no parameters; the number is ours.
    return exec(db, QStringLiteral("PRAGMA user_version = %1").arg(v), error);
}

// Reads the column names from the driver's record of the table. A table that does not exist gives
// an empty record, so an empty list, which callers read as every column missing.
QStringList columnsOf(QSqlDatabase &db, const QString &table)
{
    QStringList names;
    const QSqlRecord r = db.record(table);
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i);
    return names;
}

// Runs `body` in one transaction; rolls back and reports on failure.
template <typename Body> bool transact(QSqlDatabase &db, QString *error, Body body)
{
    // The body returns false on failure and sets its own error. transact adds a message only when
    // the transaction cannot begin or cannot commit.
    DbTransaction t(db);
    if (!t.active()) {
        if (error)
            *error = QStringLiteral("cannot begin a transaction: ") + db.lastError().text();
        return false;
    }
    if (!body())
        return false;  // rolled back by t
    if (!t.commit()) {
        if (error)
            *error = QStringLiteral("cannot commit: ") + db.lastError().text();
        return false;
    }
    return true;
}

// The 64 columns of Mylesson, txt1 .. txt64. The same list is used to create the table, to add
// columns an old file lacks and to insert its single row.
QStringList mylessonColumns()
{
    QStringList cols;
    for (int i = 1; i <= 64; ++i)
        cols << QStringLiteral("txt%1").arg(i);
    return cols;
}

// Version 1 of the pupil's database, written so it also completes a file made by an older build:
// tables that are missing are created, columns that are missing are added, the single rows of
// selfinfo and Mylesson are inserted when absent.
bool selfStep1(QSqlDatabase &db, QString *error)
{
    // CREATE TABLE IF NOT EXISTS leaves an existing table and its rows untouched. A table created
    // here already has every column, so the ALTER steps below act only on tables from an older
    // build.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS ceshi (序号 INTEGER PRIMARY KEY AUTOINCREMENT, 书籍 TEXT, "
                       "第几章 TEXT, 第几节 TEXT, 试卷范围 TEXT, 做题日期 TEXT, 做题时间 TEXT, 本节得分 INTEGER, 错题 TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS Unitceshi (序号 INTEGER PRIMARY KEY AUTOINCREMENT, 书籍 TEXT, "
                       "做题日期 TEXT, 做题时间 TEXT, 做错题目数 INTEGER, 本次成绩 INTEGER)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS selfinfo (LastTestSection TEXT, LastTestDate TEXT, LastTestScore INTEGER)"),
    };
    for (const QString &s : statements)
        if (!exec(db, s, error))
            return false;

    const QStringList cols = mylessonColumns();
    QStringList defs;
    for (const QString &c : cols)
        defs << c + QStringLiteral(" TEXT DEFAULT ''");
    if (!exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS Mylesson (") + defs.join(QStringLiteral(", ")) + QLatin1Char(')'),
              error))
        return false;

    // Columns an older file may lack.
    const struct
    {
        const char *table;
        const char *column;
        const char *type;
    } expected[] = {
        {"ceshi", "书籍", "TEXT"},          {"ceshi", "第几章", "TEXT"},      {"ceshi", "第几节", "TEXT"},
        {"ceshi", "试卷范围", "TEXT"},      {"ceshi", "做题日期", "TEXT"},    {"ceshi", "做题时间", "TEXT"},
        {"ceshi", "本节得分", "INTEGER"},   {"ceshi", "错题", "TEXT"},        {"Unitceshi", "书籍", "TEXT"},
        {"Unitceshi", "做题日期", "TEXT"},  {"Unitceshi", "做题时间", "TEXT"}, {"Unitceshi", "做错题目数", "INTEGER"},
        {"Unitceshi", "本次成绩", "INTEGER"}, {"selfinfo", "LastTestSection", "TEXT"},
        {"selfinfo", "LastTestDate", "TEXT"}, {"selfinfo", "LastTestScore", "INTEGER"},
    };
    // Each table's columns are read once, before any ALTER on that table. This is enough because
    // each table and column pair appears only once in expected, so a column added here is never
    // looked for again. The lookup ignores case, as SQLite does for column names.
    QHash<QString, QStringList> present;
    for (const auto &e : expected) {
        const QString table = QString::fromUtf8(e.table);
        if (!present.contains(table))
            present.insert(table, columnsOf(db, table));
        const QString column = QString::fromUtf8(e.column);
        if (!present[table].contains(column, Qt::CaseInsensitive)
            && !exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, QString::fromUtf8(e.type)), error))
            return false;
    }
    // Mylesson is checked apart from expected because its 64 column names are generated rather
    // than listed.
    const QStringList lessonHas = columnsOf(db, QStringLiteral("Mylesson"));
    for (const QString &c : cols)
        if (!lessonHas.contains(c, Qt::CaseInsensitive)
            && !exec(db, QStringLiteral("ALTER TABLE Mylesson ADD COLUMN %1 TEXT DEFAULT ''").arg(c), error))
            return false;

    // The single rows.
    if (!exec(db, QStringLiteral("INSERT INTO selfinfo (LastTestSection, LastTestDate, LastTestScore) "
                                 "SELECT '', '', 0 WHERE NOT EXISTS (SELECT 1 FROM selfinfo)"),
              error))
        return false;
    // One '' literal per column, so the insert writes an empty text into each of the 64 columns.
    // WHERE NOT EXISTS makes a second run insert nothing, which keeps Mylesson at a single row.
    QStringList empties(cols.size(), QStringLiteral("''"));
    return exec(db, QStringLiteral("INSERT INTO Mylesson (") + cols.join(QLatin1Char(',')) + QStringLiteral(") SELECT ")
                    + empties.join(QLatin1Char(',')) + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM Mylesson)"),
                error);
}
}

QStringList questionBankTables()
{
    QStringList t;
    for (int v = 1; v <= 12; ++v)
        t << QStringLiteral("book%1").arg(v);
    return t;
}

QStringList olympiadTables()
{
    QStringList t;
    for (int g = 1; g <= 6; ++g)
        t << QStringLiteral("aoshu%1").arg(g);
    return t;
}

QStringList knowledgeTables()
{
    QStringList t;
    for (const Knowledge &k : knowledge)
        t << QString::fromUtf8(k.table);
    return t;
}

QStringList selfTables()
{
    return {QStringLiteral("ceshi"), QStringLiteral("Unitceshi"), QStringLiteral("selfinfo"), QStringLiteral("Mylesson")};
}

// Builds all four lists on every call. The comparison is case-sensitive, so "Book1" is not known
// although SQLite would accept it.
bool isKnownTable(const QString &name)
{
    return questionBankTables().contains(name) || olympiadTables().contains(name) || knowledgeTables().contains(name)
        || selfTables().contains(name);
}

// Linear search over the eight captions. An unknown caption, and an empty one, gives a null
// QString.
QString knowledgeTableFor(const QString &caption)
{
    for (const Knowledge &k : knowledge)
        if (caption == QString::fromUtf8(k.caption))
            return QString::fromUtf8(k.table);
    return {};
}

QString olympiadTable(int grade)
{
    return grade >= 1 && grade <= 6 ? QStringLiteral("aoshu%1").arg(grade) : QString();
}

// Same order as bookColumns, so entry i of this list names column i of every book table.
QStringList questionFields()
{
    return {Field::number, Field::unit,   Field::section, Field::question, Field::optionA,  Field::optionB,
            Field::optionC, Field::optionD, Field::answer, Field::alternatives, Field::type, Field::points, Field::picture,
            Field::category, Field::paper, Field::difficulty, Field::favourite, Field::note};
}

bool applyConnectionSettings(QSqlDatabase &db)
{
    QSqlQuery q(db);
    // journal_mode answers with a row; an unreadable file fails here already.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")))
        return false;
    q.finish();
    return q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

bool createQuestionBank(QSqlDatabase &db, QString *error)
{
    return transact(db, error, [&] {
        for (const QString &t : questionBankTables()) {
            // The index name is the table name plus _section, so each of the twelve tables gets
            // its own index on unit, section and paper range. Running this again on an existing
            // file creates nothing.
            if (!exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(t, QString::fromUtf8(bookColumns)), error)
                || !exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1_section ON %1 (第几章, 第几节, 试卷范围)").arg(t), error))
                return false;
        }
        return setVersion(db, questionBankVersion, error);
    });
}

bool createKnowledge(QSqlDatabase &db, QString *error)
{
    return transact(db, error, [&] {
        // The aoshu tables have a 编号 key. The knowledge tables declare no key.
        for (const QString &t : olympiadTables())
            if (!exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (编号 INTEGER PRIMARY KEY, 题目 TEXT, 题目用图 BLOB, "
                                         "说明 TEXT, 备注 TEXT)").arg(t), error))
                return false;
        for (const QString &t : knowledgeTables())
            if (!exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (题目 TEXT, 说明 TEXT, 备注 TEXT, 所用图形 TEXT)").arg(t),
                      error))
                return false;
        return setVersion(db, knowledgeVersion, error);
    });
}

bool upgradeQuestionBank(QSqlDatabase &db, QString *error)
{
    const int from = version(db);
    if (from < 0) {
        if (error)
            *error = QStringLiteral("not a database: ") + db.lastError().text();
        return false;
    }
    // A current or newer file is left as it is, without opening a transaction.
    if (from >= questionBankVersion)
        return true;
    return transact(db, error, [&] {
        if (from < 2) {
            for (const QString &t : questionBankTables()) {
                // A file can already carry 其他解答 while its version is below 2. The column is then
                // left alone and only the version is written.
                if (columnsOf(db, t).contains(Field::alternatives, Qt::CaseInsensitive))
                    continue;
                if (!exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN 其他解答 TEXT").arg(t), error))
                    return false;
            }
        }
        return setVersion(db, questionBankVersion, error);
    });
}

bool createOrUpgradeSelf(QSqlDatabase &db, QString *error)
{
    const int from = version(db);
    if (from < 0) {
        if (error)
            *error = QStringLiteral("not a database: ") + db.lastError().text();
        return false;
    }
    if (from >= selfVersion)
        return true;
    // One step per version; each runs only on files older than it.
    return transact(db, error, [&] {
        // Each step runs only on files older than the version it introduces. A file whose
        // user_version was never set reads 0, so it runs selfStep1, which also completes tables
        // from older builds.
        if (from < 1 && !selfStep1(db, error))
            return false;
        return setVersion(db, selfVersion, error);
    });
}

int version(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool hasTables(QSqlDatabase &db, const QStringList &tables)
{
    QSqlQuery q(db);
    // Reads every table name, then checks each requested name ignoring case, as SQLite does for
    // table names. An empty list of tables gives true once the read succeeds.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")))
        return false;
    QStringList present;
    while (q.next())
        present << q.value(0).toString();
    // An error while stepping through the rows also counts as failure, so an unreadable file does
    // not pass with a partial list of names.
    if (q.lastError().isValid())
        return false;
    for (const QString &t : tables)
        if (!present.contains(t, Qt::CaseInsensitive))
            return false;
    return true;
}

}
