/*
 * Keeps a running test's answer sheet and question order. shared(), review() and favourites() each
 * return one function-local static, created on first call and reused by every caller.
 */
#include "TestState.h"

void TestState::preparePaper(int n)
{
    // A negative count is treated as zero, giving an empty sheet with current set to 0.
    count = qMax(0, n);
    answers = QStringList(count + 1);
    order.clear();
    order.reserve(count);
    for (int i = 0; i < count; ++i)
        order.append(i + 1);
    current = count > 0 ? 1 : 0;
}

void TestState::setAnswer(int number, const QString &text)
{
    if (number < 1)
        return;
    // A number past the sheet grows it: number 5 on a 3-question sheet resizes it to 6 slots.
    if (answers.size() <= number)
        answers.resize(number + 1);
    answers[number] = text;
}

TestState &TestState::shared()
{
    static TestState state;
    return state;
}

void HandIn::clear()
{
    elapsed.clear();
    title.clear();
    answers.clear();
    records.clear();
    count = 0;
    finalTest = false;
}

HandIn &HandIn::review()
{
    static HandIn store;
    return store;
}

HandIn &HandIn::favourites()
{
    static HandIn store;
    return store;
}
