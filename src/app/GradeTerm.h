#pragma once

#include <QString>
#include <QStringList>

// A textbook volume 1..12: grade (n + 1) / 2, first term when n is odd.
namespace GradeTerm {
constexpr int count = 12;
bool isValid(int volume);
int grade(int volume);
bool firstTerm(int volume);
QString tableName(int volume);   // "book1" .. "book12"
QString longName(int volume);    // "一年级上册" .. "六年级下册"; empty outside 1..12
QString shortName(int volume);   // "一年级上" .. "六年级下"; empty outside 1..12
QStringList longNames();         // the twelve in order: list index = volume - 1
QStringList shortNames();
// The volume whose table name is `table` ("book7" -> 7); 0 when it is none of the twelve.
int fromTableName(const QString &table);
// "一" .. "六" for grades 1..6.
QString gradeDigit(int grade);
}
