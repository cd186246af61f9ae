#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Dataset;
struct HandIn;

// The marking of a handed-in favourites test and the removal of the questions now answered right.
// Marking is exact: the typed answer must equal 解答 character for character.
namespace FavouriteReview {

inline const QString rightMark = QStringLiteral("√");
inline const QString wrongMark = QStringLiteral("×");

// One list row of the review: the question's texts copied from its record and the pupil's answer.
struct Row
{
    int number = 0;       // 1-based question number
    int record = 0;       // record number in the shared question query
    QString text;         // 题目
    QString answer;       // 解答
    QString typed;        // the handed-in answer
    QString mark;         // "√" or "×"
    QStringList options;  // 题目A .. 题目D
    QString type;         // 题目类型 as text

    bool isRight() const { return mark == rightMark; }
};

QString markOf(const QString &typed, const QString &answer);

// Reads the rows of the handed-in questions from the query, positioning it on each record in turn.
// A record that cannot be reached ends the list there.
QList<Row> buildRows(Dataset &questions, const HandIn &handIn);

int rightCount(const QList<Row> &rows);

// title + "：共测试" + count + "道，做对" + right + "道，做错" + wrong + "道，用时：" + elapsed
QString resultsLine(const QString &title, int count, int right, const QString &elapsed);

struct Removal
{
    QList<int> cleared;   // indices into the rows whose favourite flag was cleared
    bool failed = false;  // the database refused a write or the transaction: nothing was cleared
};

// Clears 收藏 on the record of every row whose typed answer equals the record's 解答, all in one
// transaction; when it cannot start or a write fails, nothing is cleared.
Removal clearRightAnswers(Dataset &questions, const QList<Row> &rows);

// "共有" + count + "道做对的题目从本年级的收藏夹中删除。" or, for none, "你本次的测试中，没有做对的题目噢~"
QString removalMessage(int count);

}
