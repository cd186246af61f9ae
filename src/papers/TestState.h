#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The test a chooser prepares and the test screen runs: written by the opener (section
// chooser, final-test chooser, favourites), read by the test screen and the review.
struct TestState
{
    QString table;        // "book1" .. "book12"
    QString unit;         // 第几章 as text
    QString section;      // 第几节 as text
    QString paperCode;    // "0" whole section, "1" .. "3" a fixed paper
    QString paperTitle;   // "《...》同步测试", "一年级上期末测试", ...
    QString lastSection;  // volume short name + "——" + section name
    int count = 0;        // N
    QStringList answers;  // N + 1 texts, index 0 unused
    QList<int> order;     // entry i: record number of question i + 1
    int current = 0;      // 1-based current question number
    bool showScore = true;

    // N questions: an empty answer sheet and the identity order. There is no upper limit.
    void preparePaper(int n);
    QString answer(int number) const { return answers.value(number); }
    void setAnswer(int number, const QString &text);
    int recordOf(int number) const { return order.value(number - 1, number); }

    static TestState &shared();
};

// What a hand-in passes to its review. One store for section and final papers, one for
// favourites tests. It grows with the paper: nothing is cut at 100 questions.
struct HandIn
{
    QString elapsed;      // the movie's clock text
    QString title;
    QStringList answers;  // index 0 unused, 1..count
    QList<int> records;   // index 0 unused, 1..count: record numbers in the shared question query
    int count = 0;
    bool finalTest = false;

    void clear();
    QString answer(int number) const { return answers.value(number); }
    int record(int number) const { return records.value(number, number); }

    static HandIn &review();
    static HandIn &favourites();
};
