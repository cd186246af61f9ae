/*
 * Marks a handed-in favourites test and clears the favourite flag of the questions answered right.
 * buildRows walks the hand-in by question number, moving the shared question dataset to each
 * recorded record and copying its texts. clearRightAnswers later moves the same dataset to each
 * row's record again, so both calls change the dataset's current position.
 */
#include "FavouriteReview.h"

#include "AnswerMarking.h"
#include "Dataset.h"
#include "DbTransaction.h"
#include "TestState.h"

namespace FavouriteReview {

QString markOf(const QString &typed, const QString &answer)
{
    return AnswerMarking::IsRight(typed, answer) ? rightMark : wrongMark;
}

QList<Row> buildRows(Dataset &questions, const HandIn &handIn)
{
    QList<Row> rows;
    if (!questions.isOpen())
        return rows;
    // Question numbers run from 1 to handIn.count, and record(number) gives the dataset record for
    // each one.
    for (int number = 1; number <= handIn.count; ++number) {
        Row row;
        row.number = number;
        row.record = handIn.record(number);
        try {
            questions.setRecNo(row.record);
        } catch (const DatasetError &) {
            // A record that cannot be reached ends the list, so rows may hold fewer entries than
            // handIn.count.
            break;
        }
        row.text = questions.text(QStringLiteral("题目"));
        row.answer = questions.text(QStringLiteral("解答"));
        row.typed = handIn.answer(number);
        row.mark = markOf(row.typed, row.answer);
        for (const char *field : {"题目A", "题目B", "题目C", "题目D"})
            row.options.append(questions.text(QString::fromUtf8(field)));
        row.type = questions.text(QStringLiteral("题目类型"));
        rows.append(row);
    }
    return rows;
}

int rightCount(const QList<Row> &rows)
{
    int right = 0;
    for (const Row &row : rows)
        right += row.isRight() ? 1 : 0;
    return right;
}

QString resultsLine(const QString &title, int count, int right, const QString &elapsed)
{
    // Example: count 10, right 7 gives "…：共测试10道，做对7道，做错3道，用时：" followed by elapsed.
    return title + QStringLiteral("：共测试") + QString::number(count) + QStringLiteral("道，做对") + QString::number(right)
        + QStringLiteral("道，做错") + QString::number(count - right) + QStringLiteral("道，用时：") + elapsed;
}

Removal clearRightAnswers(Dataset &questions, const QList<Row> &rows)
{
    Removal removal;
    // One press, one transaction: every right answer leaves the favourites, or none does.
    DbTransaction transaction(questions.database());
    if (!transaction.active()) {
        removal.failed = true;
        return removal;
    }
    // 解答 is read again from the record instead of reusing row.answer, so the check uses the answer
    // stored at this moment.
    for (int i = 0; i < rows.size(); ++i) {
        try {
            questions.setRecNo(rows.at(i).record);
            if (!AnswerMarking::IsRight(rows.at(i).typed, questions.text(QStringLiteral("解答"))))
                continue;
            questions.edit();
            // Setting 收藏 to an empty string takes the question out of the favourites, since a
            // favourite is a row whose 收藏 is "1".
            questions.setField(QStringLiteral("收藏"), QString());
            questions.post();
            // The index i is kept so the caller can drop the same rows from its own list.
            removal.cleared.append(i);
        } catch (const DatasetError &) {
            // cancel discards the half-made edit before the loop stops.
            questions.cancel();
            removal.failed = true;
            break;
        }
    }
    // A failure or a refused commit rolls back and empties cleared, so the caller removes nothing.
    if (removal.failed || !transaction.commit()) {
        transaction.rollback();
        removal.cleared.clear();
        removal.failed = true;
    }
    return removal;
}

QString removalMessage(int count)
{
    if (count > 0)
        return QStringLiteral("共有") + QString::number(count) + QStringLiteral("道做对的题目从本年级的收藏夹中删除。");
    return QStringLiteral("你本次的测试中，没有做对的题目噢~");
}

}
