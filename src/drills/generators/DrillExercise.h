#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// One generated drill exercise: a one-line number sentence with one blank, the number that
// belongs in the blank, and (quick-calculation tricks only) an explanation of the trick.
struct DrillExercise
{
    QString question;
    QString answer;  // a decimal numeral without sign or leading zeros: "10", "8.0", "12.35"
    QString hint;    // empty except for the quick-calculation unit
};

// Writing number sentences. A template is literal text in which "%1".."%9" stand for the given
// values in order and "□" for the blank "(      )" (ASCII brackets around six spaces).
namespace drilltext {

inline constexpr QStringView kBlank = u"(      )";

QString fill(QStringView tmpl, const QStringList &values);
QString fill(QStringView tmpl, std::initializer_list<long long> values);

DrillExercise make(QStringView tmpl, std::initializer_list<long long> values, long long answer);
DrillExercise make(QStringView tmpl, const QStringList &values, const QString &answer);

}
