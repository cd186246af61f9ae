/*
 * Builds the search query for one volume and the texts shown around it: the search box's
 * ready-made entries, the title of a result list and the message that says where a question sits.
 * The query binds the text twice, once for 题目 and once for 解答, as a "%...%" LIKE pattern or, for
 * very long text, as an instr test.
 */
#include "QuestionSearch.h"

#include <QStringList>

#include "GradeTerm.h"

namespace QuestionSearch {

namespace {
// Escaping at most doubles the text and adds two "%", so a pattern stays under 20000 x 2 + 2 =
// 40002 bytes.
constexpr int longText = 20000;  // bytes of UTF-8
}

QStringList readyMadeEntries()
{
    return {QStringLiteral("填空"), QStringLiteral("选择"), QStringLiteral("判断"),
            QStringLiteral("应用题"), QStringLiteral("计算"), QStringLiteral("口算"),
            QStringLiteral("找规律"), QStringLiteral("画一画"), QStringLiteral("想一想")};
}

QString escapeLike(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    // Example: 50%_a\b becomes 50\%\_a\\b, so no typed character acts as a wildcard or escapes the
    // next one.
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

PaperQueries::Query search(int volume, const QString &text)
{
    // The default Query is what callers test with isValid().
    if (!GradeTerm::isValid(volume))
        return {};
    const QString table = GradeTerm::tableName(volume);
    // The engine refuses LIKE patterns beyond 50,000 bytes; a text that long is looked for as it
    // is, character for character.
    if (text.toUtf8().size() > longText)
        return {QStringLiteral("select * from ") + table
                    + QStringLiteral(" where instr(题目, ?) > 0 or instr(解答, ?) > 0 order by 编号"),
                {text, text}};
    // Example: "5_" gives the pattern "%5\_%".
    const QString pattern = QLatin1Char('%') + escapeLike(text) + QLatin1Char('%');
    return {QStringLiteral("select * from ") + table
                + QStringLiteral(" where 题目 like ? escape '\\' or 解答 like ? escape '\\' order by 编号"),
            {pattern, pattern}};
}

QString resultTitle(const QString &volumeName, const QString &typed)
{
    return volumeName + QStringLiteral(",包含\"") + typed + QStringLiteral("\"的题目(或答案)");
}

QString locationMessage(const QString &volumeName, const QString &unit, const QString &section)
{
    return QStringLiteral("本题在[") + volumeName + QStringLiteral("]册，第") + unit + QStringLiteral("单元，第")
        + section + QStringLiteral("节。") + QStringLiteral("\n\n你可以收藏本题，也可在同步测试中查看本题！");
}

}
