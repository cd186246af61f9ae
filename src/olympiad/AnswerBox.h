#pragma once

#include <QLineEdit>

// One blank's answer box: no border but a soft line at the bottom, the paper's colour, centred
// red text. isRight() follows every change of the text.
class AnswerBox : public QLineEdit
{
    Q_OBJECT

public:
    AnswerBox(const QString &expected, QWidget *parent = nullptr);

    QString expected() const { return m_expected; }
    bool isRight() const { return m_isRight; }

private:
    void answerBoxChange();

    QString m_expected;
    bool m_isRight = false;
};
