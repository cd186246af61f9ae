/*
 * Builds the borderless answer box for one blank and keeps its right-or-wrong flag current,
 * re-checking the text against the expected answer on every change, including changes typed
 * through the keypad's key events.
 */
#include "AnswerBox.h"

#include "OlympiadProblem.h"

AnswerBox::AnswerBox(const QString &expected, QWidget *parent)
    : QLineEdit(parent), m_expected(expected)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(16);
    setStyleSheet(QStringLiteral(
        "QLineEdit { background: transparent; color: #e02424; border: none;"
        " border-bottom: 2px solid #9fb8d0; border-radius: 0; padding: 0; }"
        "QLineEdit:focus { border-bottom: 3px solid #3d9bff; background: rgba(255,255,255,140); }"));
    connect(this, &QLineEdit::textChanged, this, &AnswerBox::answerBoxChange);
}

void AnswerBox::answerBoxChange()
{
    m_isRight = olympiad::answerMatches(text(), m_expected);
}
