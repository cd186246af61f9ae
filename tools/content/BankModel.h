#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The rows of a question bank as the content builder writes them and the checks read them.
namespace bank {

// The blank a pupil fills in, as question texts show it: full-width brackets around two
// ideographic spaces.
QString blank();

enum QuestionType { FillIn = 0, Choice = 1, TrueFalse = 2 };

// One row of a book1 .. book12 table (a QuestionRecord).
struct BankRow
{
    int number = 0;                  // 编号, unique within its table
    QString unit;                    // 第几章, decimal text
    QString section;                 // 第几节, decimal text
    QString text;                    // 题目
    std::array<QString, 4> options;  // 题目A .. 题目D, each with its "(A):" .. "(D):" label
    QString answer;                  // 解答
    QString alternatives;            // 其他解答: other equally right forms, one a line
    int type = FillIn;               // 题目类型
    int points = 0;                  // 题目分数
    QByteArray picture;              // 题目用图, PNG bytes; empty for none
    QString category;                // 归类
    QString paper;                   // 试卷范围 "1" .. "3"
    int difficulty = 1;              // 难度 1 .. 5
    QString favourite;               // 收藏
    QString note;                    // 备注
    // Not stored: where the composer took the question from when not from the section's own
    // topics ("unit" or "volume" topics, "unit file" for a hand-written file matched by the unit's
    // name only); empty for the section's own.
    QString borrowed;
};

// One volume's table.
struct BankTable
{
    int volume = 0;  // 1 .. 12
    QList<BankRow> rows;
};

// One edition's bank file.
struct Bank
{
    QString edition;  // BanBen, "人民教育出版社" ...
    QString tiku;     // file code, "PEPMath" ...
    QList<BankTable> tables;  // twelve, index = volume - 1
};

// A section of the textbook catalogue as the bank sees it.
struct SectionInfo
{
    int volume = 0;
    int unit = 0;
    int section = 0;
    QString unitName;
    QString sectionName;
    int papers = 2;
    QStringList topics = {};  // the generators the catalogue names for it; empty: chosen by the names
    QString idea = {};        // the catalogue's words for what it teaches; empty: its name says it
    // The name followed by the idea: what generators and guards read to know the section.
    QString nameAndIdea() const { return idea.isEmpty() ? sectionName : sectionName + QLatin1Char(' ') + idea; }
};

// Every section of one edition, in catalogue order.
struct EditionSections
{
    QString edition;
    QString tiku;
    QList<SectionInfo> sections;
};

// The option label of letter 0..3: "(A):" .. "(D):".
QString optionLabel(int letter);
// "A" .. "D".
QString letter(int index);

// What a pupil sees of a row: text, options and picture. Two rows with the same key are copies of
// one question.
QString copyKey(const BankRow &row);

}
