#pragma once

#include <QString>

#include "PaperQueries.h"

// The search of the question screen: the questions of one volume whose 题目 or 解答 contains a
// text. The text is a bound parameter and is matched literally: "%", "_" and the escape character
// itself are escaped, and a quote mark is an ordinary character.
namespace QuestionSearch {

inline const QString noResultText = QStringLiteral("\n\n没有相关题目，请重新选择或输入要查找的题目内容！");

// The ready-made entries of the search box.
QStringList readyMadeEntries();

// `text` with the LIKE wildcards and the escape character "\" escaped by "\".
QString escapeLike(const QString &text);

// select * from bookN where 题目 like ? or 解答 like ? (both with the escaped text between "%").
// An empty text matches every question of the volume. Invalid for a volume outside 1..12.
PaperQueries::Query search(int volume, const QString &text);

// volume name + ",包含\"" + text as typed + "\"的题目(或答案)"
QString resultTitle(const QString &volumeName, const QString &typed);

// Where a question belongs, naming the volume chosen in the list.
QString locationMessage(const QString &volumeName, const QString &unit, const QString &section);

}
