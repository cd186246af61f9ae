// The data store's hot paths on a volume table of 3,000 questions (a tenth with a picture):
//   ContainsSearch    a word searched in 题目 and 解答 (like '%word%'), as the question search does
//   RandomDraw50      50 eligible rows in random order, as a final test paper draws them
//   OpenSectionPaper  one fixed paper of a section ordered by 难度, as the section chooser opens it
// Each reads the whole result into a Dataset, as the screens do. Run with the default settings;
// the figures to compare are the medians of the repetitions.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "Dataset.h"
#include "Schema.h"

namespace {

constexpr int rowCount = 3000;

struct Volume
{
    QTemporaryDir dir;
    QSqlDatabase db;

    Volume()
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(dir.filePath(QStringLiteral("bench.mth")));
        if (!db.open() || !Schema::applyConnectionSettings(db) || !Schema::createQuestionBank(db))
            qFatal("cannot create the bench database");
        static const char *const things[] = {"苹果", "铅笔", "小花", "气球", "小鱼", "故事书", "梨", "星星"};
        const QByteArray picture(4096, '\x7f');
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO book5 (第几章, 第几节, 题目, 题目A, 题目B, 题目C, 题目D, 解答, 题目类型, "
                                 "题目分数, 题目用图, 归类, 试卷范围, 难度, 收藏, 备注) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < rowCount; ++i) {
            const int a = 10 + i % 90, b = 3 + i % 7;
            const QString thing = QString::fromUtf8(things[i % 8]);
            const int type = i % 3;
            q.addBindValue(QString::number(1 + i % 10));       // 10 units
            q.addBindValue(QString::number(1 + (i / 10) % 3));  // 3 sections each
            q.addBindValue(QStringLiteral("小明有%1个%2，又拿来%3个，现在一共有多少个%2？（　　）").arg(a).arg(thing).arg(b));
            for (int o = 0; o < 4; ++o)
                q.addBindValue(type == 1 ? QStringLiteral("(%1):%2").arg(QChar(u'A' + o)).arg(a + b + o - 1) : QString());
            q.addBindValue(type == 0 ? QString::number(a + b) : type == 1 ? QStringLiteral("B") : QStringLiteral("√"));
            q.addBindValue(type);
            q.addBindValue(10);
            q.addBindValue(i % 10 == 0 ? QVariant(picture) : QVariant(QMetaType(QMetaType::QByteArray)));
            q.addBindValue(i % 50 == 0 ? QStringLiteral("0") : QStringLiteral("1"));
            q.addBindValue(QString::number(1 + (i / 30) % 2));  // papers 1 and 2
            q.addBindValue(1 + i % 5);
            q.addBindValue(QString());
            q.addBindValue(QStringLiteral("先数一数原来有几个，再加上拿来的。"));
            if (!q.exec())
                qFatal("cannot fill the bench database");
        }
        db.commit();
    }
};

Volume &volume()
{
    static Volume v;
    return v;
}

void ContainsSearch(benchmark::State &state)
{
    Dataset set(volume().db);
    const QString word = QStringLiteral("%故事书%");
    for (auto _ : state) {
        if (!set.open(QStringLiteral("select * from book5 where 题目 like ? or 解答 like ?"), {word, word}))
            state.SkipWithError("search failed");
        benchmark::DoNotOptimize(set.recordCount());
    }
    state.counters["rows"] = set.recordCount();
}

void RandomDraw50(benchmark::State &state)
{
    Dataset set(volume().db);
    for (auto _ : state) {
        if (!set.open(QStringLiteral("select * from book5 where 题目<>'' and 归类<>'0' order by random() limit 50")))
            state.SkipWithError("draw failed");
        benchmark::DoNotOptimize(set.recordCount());
    }
    state.counters["rows"] = set.recordCount();
}

void OpenSectionPaper(benchmark::State &state)
{
    Dataset set(volume().db);
    int unit = 0;
    for (auto _ : state) {
        const QVariantList where = {QString::number(1 + unit++ % 10), QStringLiteral("2"), QStringLiteral("1")};
        if (!set.open(QStringLiteral("select * from book5 where 第几章=? and 第几节=? and 试卷范围=? and 题目<>'' "
                                     "and 归类<>'0' order by 难度"),
                      where))
            state.SkipWithError("paper failed");
        set.setRecNo(set.recordCount());
        benchmark::DoNotOptimize(set.text(QStringLiteral("题目")));
    }
    state.counters["rows"] = set.recordCount();
}

BENCHMARK(ContainsSearch)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(RandomDraw50)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(OpenSectionPaper)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
