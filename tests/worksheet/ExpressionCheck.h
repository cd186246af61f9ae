#pragma once

#include <QString>

#include <optional>

// An evaluator written apart from the engine: it parses a written question with the usual
// precedence (× and ÷ before ＋ and －, left to right, brackets first) and checks the rules every
// worksheet question must keep on the way.
struct ExpressionCheck
{
    bool ok = false;
    QString fault;       // why the text was rejected
    qint64 value = 0;
    int divisions = 0;
};

// `text` must end in the blank "＝(      )" exactly once.
ExpressionCheck checkQuestion(const QString &text);
