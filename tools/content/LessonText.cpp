/*
 * Turns the courseware's topic text files into lesson movies. parseTopicFile reads one file into a
 * header (topics and section words), idea pages and example sets, reporting located faults, and
 * loadTopicFolder does this for a whole folder; arithmeticFaults then checks the arithmetic
 * written in them. LessonPlanner::plan picks, for one section, a file, up to two idea pages and
 * one example set. It ranks pages by how closely their 适用 words fit the section and rotates among
 * equal sets through its m_turns counts, so its result depends on earlier calls. lessonQml writes
 * the chosen pages as a QML item whose pages property is a JSON array.
 */
#include "LessonText.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "BankArithmetic.h"
#include "ContentPaths.h"
#include "GradeTerm.h"
#include "TopicRouter.h"

namespace lessons {
namespace {

// Splits on ASCII or full-width commas and drops empty items: a，b,,c gives a, b, c.
QStringList splitList(const QString &text)
{
    QStringList out;
    for (QString part : text.split(QRegularExpression(QStringLiteral("[,，]"))))
        if (!(part = part.trimmed()).isEmpty())
            out << part;
    return out;
}

// Example: 3-5 gives 3 and 5, and a single 4 gives 4 and 4. 5-3 and 1-2-3 are rejected, as is any
// end GradeTerm does not accept. from and to are written even when the result is false.
bool parseRange(const QString &text, int &from, int &to)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    bool ok1 = false, ok2 = true;
    from = parts.value(0).trimmed().toInt(&ok1);
    to = parts.size() > 1 ? parts.value(1).trimmed().toInt(&ok2) : from;
    return ok1 && ok2 && parts.size() <= 2 && GradeTerm::isValid(from) && GradeTerm::isValid(to) && from <= to;
}

// A topic id is ASCII letters only and not empty. The tier test in plan uses this to tell topic
// ids from words to look for in the section and unit names.
bool isTopicId(const QString &word)
{
    for (QChar c : word)
        if (c.unicode() > 127 || !c.isLetter())
            return false;
    return !word.isEmpty();
}

// The characters of a written arithmetic relation.
bool isArithmeticChar(QChar c)
{
    // Only the full-width ＋ － ＝ ＞ ＜ count; an ASCII plus, minus or equals sign ends a run.
    static const QString signs = QStringLiteral("0123456789.＋－×÷＝＞＜（）()/%∶");
    return signs.contains(c);
}

bool isRelationSign(QChar c)
{
    return c == QChar(u'＝') || c == QChar(u'＞') || c == QChar(u'＜');
}

// Runs of arithmetic characters in a text, trimmed of brackets that belong to the words around.
QStringList arithmeticRuns(const QString &text)
{
    QStringList runs;
    QString run;
    // Null until the first non-arithmetic character, so a run at the very start of the text has no
    // letter before it.
    QChar before;  // the character in front of the run
    auto flush = [&] {
        // "x－9＝26": a minus after a letter subtracts from the letter, it is no negative number.
        if (run.startsWith(QChar(u'－')) && before.isLetter())
            run.clear();
        // Brackets are trimmed only at the edges: an opening bracket that ends a run and a closing
        // one that starts it belong to the surrounding words. Example: （共12个） yields just 12.
        while (!run.isEmpty() && (run.endsWith(QChar(u'（')) || run.endsWith(QLatin1Char('('))))
            run.chop(1);
        while (!run.isEmpty() && (run.startsWith(QChar(u'）')) || run.startsWith(QLatin1Char(')'))))
            run.remove(0, 1);
        if (!run.isEmpty())
            runs << run;
        run.clear();
    };
    for (QChar c : text) {
        if (isArithmeticChar(c)) {
            run += c;
        } else {
            // before is set only after flush, so the test inside flush still sees the character in
            // front of the run that just ended.
            flush();
            before = c;
        }
    }
    flush();
    return runs;
}

// "a÷b＝q……r": a = b × q + r with r below b.
const QRegularExpression &remainderPattern()
{
    // The digits are ASCII and the remainder follows the …… sign. Example: 17÷5＝3……2 holds, since
    // 5 × 3 + 2 = 17 and 2 < 5.
    static const QRegularExpression re(QStringLiteral("(\\d+)÷(\\d+)＝(\\d+)……(\\d+)"));
    return re;
}

QString faultsOfText(QString text)
{
    // Remainder statements are checked first, and the first one that fails is returned. An empty
    // result means no fault was found.
    auto it = remainderPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const long long a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong();
        const long long q = m.captured(3).toLongLong(), r = m.captured(4).toLongLong();
        if (b == 0 || r >= b || b * q + r != a)
            return QStringLiteral("'%1' does not hold").arg(m.captured(0));
    }
    // Each remainder statement is then blanked to a space, so its parts are not checked again as
    // ordinary runs.
    text.replace(remainderPattern(), QStringLiteral(" "));
    for (const QString &run : arithmeticRuns(text)) {
        bool relation = false;
        for (QChar c : run)
            relation = relation || isRelationSign(c);
        // A run that starts with a sign other than a minus continues a letter ("x＋5＝12").
        static const QString leadingSigns = QStringLiteral("＋×÷∶/%");
        // A run is checked only if it states a relation with something on both sides, so 3＋4＝ (a
        // question) and ＝12 are skipped.
        if (!relation || isRelationSign(run.front()) || isRelationSign(run.back()) || leadingSigns.contains(run.front()))
            continue;
        const std::optional<bool> ok = bank::holds(run);
        // holds may leave the run undecided; only a definite false counts as a fault.
        if (ok && !*ok)
            return QStringLiteral("'%1' does not hold").arg(run);
    }
    return {};
}

// The number an answer starts with ("17个" -> 17).
std::optional<bank::Rational> leadingValue(const QString &answer)
{
    QString run;
    for (QChar c : answer.trimmed()) {
        // Collects the leading arithmetic characters up to the first relation sign or other
        // character: 17个 gives 17, 3……2 gives 3, and 约17 gives nothing.
        if (isArithmeticChar(c) && !isRelationSign(c))
            run += c;
        else
            break;
    }
    if (run.isEmpty())
        return std::nullopt;
    return bank::evaluate(run);
}

}

const QStringList &pictureKinds()
{
    // These are the picture kinds an idea page's 图 may name; closeBlock rejects any other.
    static const QStringList kinds{
        QStringLiteral("clock"), QStringLiteral("tens"), QStringLiteral("tenframe"), QStringLiteral("fraction"),
        QStringLiteral("groups"), QStringLiteral("share"), QStringLiteral("numberline"), QStringLiteral("unfold"),
        QStringLiteral("grid"), QStringLiteral("outline"), QStringLiteral("angle"), QStringLiteral("bars"),
        QStringLiteral("balance"), QStringLiteral("circle"), QStringLiteral("pie"), QStringLiteral("shapes"),
        QStringLiteral("coins"), QStringLiteral("dots"), QStringLiteral("mirror"), QStringLiteral("pattern"),
        QStringLiteral("ruler"), QStringLiteral("compass"), QStringLiteral("spinner")};
    return kinds;
}

TopicFile parseTopicFile(const QString &fileName, const QString &text, QStringList &errors)
{
    TopicFile file;
    file.fileName = fileName;
    enum class Block { Header, Idea, Examples } block = Block::Header;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A fault reads file:line: what, with the file name as given, not its path.
    auto fault = [&](int line, const QString &what) { errors << QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(what); };

    // Checks the block that is ending. An idea page needs 标题, 文字 and a known picture. An example
    // block needs exactly two 例, each with at least one 步, plus 试 and 答. Faults point at the
    // block's opening line.
    auto closeBlock = [&](int line) {
        if (block == Block::Idea) {
            const IdeaPage &p = file.ideas.last();
            if (p.heading.isEmpty() || p.text.isEmpty())
                fault(p.line, QStringLiteral("an idea page needs 标题 and 文字"));
            if (!p.picture.isEmpty() && !pictureKinds().contains(p.picture))
                fault(p.line, QStringLiteral("unknown picture '%1'").arg(p.picture));
        } else if (block == Block::Examples) {
            const ExampleSet &s = file.sets.last();
            bool stepsOk = true;
            for (const Example &e : s.examples)
                stepsOk = stepsOk && !e.steps.isEmpty();
            if (s.examples.size() != 2 || !stepsOk)
                fault(s.line, QStringLiteral("an example block needs two 例 with their 步"));
            if (s.tryQuestion.isEmpty() || s.tryAnswer.isEmpty())
                fault(s.line, QStringLiteral("an example block needs 试 and 答"));
        }
        Q_UNUSED(line);
    };

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#'))) {
            // Only the first comment holding 课件： sets the title; the 3 skips that key's three
            // characters.
            if (file.title.isEmpty() && line.contains(QStringLiteral("课件：")))
                file.title = line.mid(line.indexOf(QStringLiteral("课件：")) + 3).trimmed();
            continue;
        }
        if (line == QStringLiteral("[讲解]") || line == QStringLiteral("[例题]")) {
            // The block in progress is checked before the next one opens; the last block is
            // checked after the loop.
            closeBlock(lineNo);
            if (line == QStringLiteral("[讲解]")) {
                block = Block::Idea;
                file.ideas.append(IdeaPage{});
                file.ideas.last().line = lineNo;
            } else {
                block = Block::Examples;
                file.sets.append(ExampleSet{});
                file.sets.last().line = lineNo;
            }
            continue;
        }
        // The key ends at the first ASCII or full-width colon. A line with no colon, or one
        // starting with it, has no key.
        const qsizetype colon = line.indexOf(QRegularExpression(QStringLiteral("[:：]")));
        if (colon <= 0) {
            fault(lineNo, QStringLiteral("expected 'key: value'"));
            continue;
        }
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (block == Block::Header) {
            if (key == QStringLiteral("题型"))
                file.topics = splitList(value);
            else if (key == QStringLiteral("小节"))
                file.sectionWords = splitList(value);
            else
                fault(lineNo, QStringLiteral("unknown header key '%1'").arg(key));
            continue;
        }
        // These defaults are placeholders: from and to are used only for the 册 key, and then
        // parseRange has set them.
        int from = 1, to = 12;
        if (key == QStringLiteral("册") && !parseRange(value, from, to)) {
            fault(lineNo, QStringLiteral("bad volume range '%1'").arg(value));
            continue;
        }
        if (block == Block::Idea) {
            IdeaPage &p = file.ideas.last();
            // On repeat, 适用, 标题, 说明 and 词 overwrite, 文字 lines are joined with newlines, and
            // picture numbers and values accumulate.
            if (key == QStringLiteral("适用")) p.suits = splitList(value);
            else if (key == QStringLiteral("册")) { p.fromVolume = from; p.toVolume = to; }
            else if (key == QStringLiteral("标题")) p.heading = value;
            else if (key == QStringLiteral("文字")) p.text += (p.text.isEmpty() ? QString() : QStringLiteral("\n")) + value;
            else if (key == QStringLiteral("说明")) p.caption = value;
            else if (key == QStringLiteral("图")) {
                const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                p.picture = parts.value(0);
                for (int k = 1; k < parts.size(); ++k) {
                    bool ok = false;
                    p.numbers << parts.at(k).toDouble(&ok);
                    if (!ok)
                        fault(lineNo, QStringLiteral("picture number '%1'").arg(parts.at(k)));
                }
            } else if (key == QStringLiteral("值")) {
                // The values are comma-separated, unlike picture numbers, which are
                // space-separated after the picture kind.
                for (const QString &v : splitList(value)) {
                    bool ok = false;
                    p.values << v.toDouble(&ok);
                    if (!ok)
                        fault(lineNo, QStringLiteral("value '%1'").arg(v));
                }
            } else if (key == QStringLiteral("词")) p.words = splitList(value);
            else fault(lineNo, QStringLiteral("unknown key '%1'").arg(key));
        } else {
            ExampleSet &s = file.sets.last();
            if (key == QStringLiteral("适用")) s.suits = splitList(value);
            else if (key == QStringLiteral("册")) { s.fromVolume = from; s.toVolume = to; }
            else if (key == QStringLiteral("例")) s.examples.append(Example{value, {}});
            else if (key == QStringLiteral("步")) {
                // A step attaches to the latest 例.
                if (s.examples.isEmpty())
                    fault(lineNo, QStringLiteral("步 before 例"));
                else
                    s.examples.last().steps << value;
            } else if (key == QStringLiteral("试")) s.tryQuestion = value;
            else if (key == QStringLiteral("答")) s.tryAnswer = value;
            else fault(lineNo, QStringLiteral("unknown key '%1'").arg(key));
        }
    }
    // The block still open at the end of the text is checked too.
    closeBlock(int(lines.size()));
    if (file.topics.isEmpty())
        fault(1, QStringLiteral("the header needs 题型"));
    if (file.ideas.isEmpty() || file.sets.isEmpty())
        fault(1, QStringLiteral("a file needs [讲解] and [例题] blocks"));
    return file;
}

QList<TopicFile> loadTopicFolder(const QString &folder, QStringList &errors)
{
    QList<TopicFile> files;
    const QDir dir(folder);
    // Reads plain .txt files in name order; the faults of every file go to the one list.
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        files << parseTopicFile(name, content::readText(dir.filePath(name)), errors);
    return files;
}

QStringList arithmeticFaults(const TopicFile &file)
{
    QStringList faults;
    // All faults from one block carry the block's opening line, since pages keep no line per
    // field.
    auto check = [&](int line, const QString &text) {
        const QString f = faultsOfText(text);
        if (!f.isEmpty())
            faults << QStringLiteral("%1:%2: %3").arg(file.fileName).arg(line).arg(f);
    };
    for (const IdeaPage &p : file.ideas) {
        check(p.line, p.text);
        check(p.line, p.caption);
    }
    for (const ExampleSet &s : file.sets) {
        for (const Example &e : s.examples) {
            check(s.line, e.question);
            for (const QString &step : e.steps)
                check(s.line, step);
        }
        check(s.line, s.tryQuestion);
        check(s.line, s.tryAnswer);
        // "…＝？": the answer must be the value of what stands before it.
        const qsizetype ask = s.tryQuestion.indexOf(QStringLiteral("＝？"));
        if (ask > 0) {
            qsizetype start = ask;
            while (start > 0 && isArithmeticChar(s.tryQuestion.at(start - 1)) && !isRelationSign(s.tryQuestion.at(start - 1)))
                --start;
            const QString left = s.tryQuestion.mid(start, ask - start);
            const auto value = bank::evaluate(left);
            const auto answer = leadingValue(s.tryAnswer);
            // An answer with …… is joined to the expression instead, as in 17÷5＝3……2, and must
            // match the remainder pattern and hold. Without ……, an expression the bank cannot
            // evaluate is not judged, but a missing or different leading number is wrong.
            const bool withRemainder = s.tryAnswer.contains(QStringLiteral("……"));
            const bool wrong = withRemainder
                ? !remainderPattern().match(left + QStringLiteral("＝") + s.tryAnswer.trimmed()).hasMatch()
                      || !faultsOfText(left + QStringLiteral("＝") + s.tryAnswer.trimmed()).isEmpty()
                : value && (!answer || !(*answer == *value));
            if (wrong)
                faults << QStringLiteral("%1:%2: the answer of '%3' is not '%4'")
                              .arg(file.fileName).arg(s.line).arg(s.tryQuestion, s.tryAnswer);
        }
    }
    return faults;
}

bool LessonPlanner::plan(const SectionPlace &place, LessonPlan &out, QString *error)
{
    // The plan is reset first, so a failed call keeps no pages from an earlier one.
    out = LessonPlan{};
    const bank::TopicChoice choice = bank::topicsFor(place.volume, place.unitName, place.sectionName);
    QString topic;
    // First choice: the first file, in file order, that has a 小节 word in the section or unit name;
    // its first topic becomes the topic. Only when no file matches are the bank's topics tried, in
    // their order.
    for (const TopicFile &f : m_files)
        for (const QString &w : f.sectionWords)
            if (!out.file && (place.sectionName.contains(w) || place.unitName.contains(w))) {
                // This points into m_files, so the plan stays valid only while the planner's files
                // are unchanged.
                out.file = &f;
                topic = f.topics.value(0);
            }
    for (const QString &t : choice.topics) {
        if (out.file)
            break;
        for (const TopicFile &f : m_files) {
            if (f.topics.contains(t)) {
                out.file = &f;
                topic = t;
                break;
            }
        }
        if (out.file)
            break;
    }
    if (!out.file) {
        if (error)
            *error = QStringLiteral("no lesson file teaches %1").arg(choice.topics.join(QLatin1Char('/')));
        return false;
    }
    const int v = place.volume;
    // Tier of a page for this section: 0 its name, 1 its unit, 2 its topic, 3 any section of
    // the volume, 4 a page written for other sections of the volume, 5 one of another volume.
    auto tier = [&](const QStringList &suits, int from, int to) {
        if (v < from || v > to)
            return 5;
        if (suits.isEmpty())
            return 3;
        int best = -1;
        for (const QString &s : suits) {
            int t = -1;
            if (isTopicId(s))
                t = s == topic ? 2 : -1;
            else if (place.sectionName.contains(s))
                t = 0;
            else if (place.unitName.contains(s))
                t = 1;
            if (t >= 0 && (best < 0 || t < best))
                best = t;
        }
        return best < 0 ? 4 : best;
    };

    // Up to two pages that suit the section; a page written for another section only when none does.
    for (int t = 0; t <= 5 && out.ideas.size() < 2; ++t) {
        if (t >= 4 && !out.ideas.isEmpty())
            break;
        for (const IdeaPage &p : out.file->ideas)
            if (out.ideas.size() < (t >= 4 ? 1 : 2) && tier(p.suits, p.fromVolume, p.toVolume) == t)
                out.ideas << &p;
    }

    static const QStringList tierNames{QStringLiteral("section"), QStringLiteral("unit"), QStringLiteral("topic"),
                                       QStringLiteral("file"), QStringLiteral("other"), QStringLiteral("volume")};
    // The set comes from the closest tier that has any set at all.
    for (int t = 0; t <= 5 && !out.set; ++t) {
        QList<const ExampleSet *> candidates;
        for (const ExampleSet &s : out.file->sets)
            if (tier(s.suits, s.fromVolume, s.toVolume) == t)
                candidates << &s;
        if (candidates.isEmpty())
            continue;
        // Sections that share a specific set also take the sets of their topic in turn, so that
        // neighbouring sections of one unit do not repeat the same examples.
        if (t <= 1)
            for (const ExampleSet &s : out.file->sets)
                if (tier(s.suits, s.fromVolume, s.toVolume) == 2)
                    candidates << &s;
        QString key = out.file->fileName;
        for (const ExampleSet *s : candidates)
            key += QLatin1Char(':') + QString::number(s->line);
        const int turn = m_turns.value(key, 0);
        m_turns.insert(key, turn + 1);
        out.set = candidates.at(turn % candidates.size());
        out.matchedBy = tierNames.at(t);
    }
    // Every page falls in some tier from 0 to 5, so this is reached only when the chosen file has
    // no idea pages or no example sets.
    if (out.ideas.isEmpty() || !out.set) {
        if (error)
            *error = QStringLiteral("%1 has no pages for volume %2").arg(out.file->fileName).arg(v);
        return false;
    }
    return true;
}

namespace {

// Example: a"b becomes ["a\"b"] as a compact JSON array, and dropping its first and last bytes
// leaves "a\"b", quotes included.
QByteArray jsString(const QString &text)
{
    // A JSON string is a valid JavaScript string literal.
    QJsonArray holder{text};
    QByteArray json = QJsonDocument(holder).toJson(QJsonDocument::Compact);
    return json.mid(1, json.size() - 2);
}

// The pages array is written as compact JSON straight into the QML, where it reads as a JavaScript
// array literal. frame0 restarts the book, and the book's commands are passed on as the root's
// fsCommand. The import expects a systxt/qml folder beside the movie's own folder.
QByteArray movieText(const QString &title, const QString &subtitle, const QJsonArray &pages)
{
    QByteArray qml;
    qml += "import QtQuick\nimport \"../systxt/qml\"\n\n";
    qml += "// A lesson movie written by the content builder from content/courseware/.\n";
    qml += "Item {\n    id: root\n    width: 640; height: 480\n";
    qml += "    signal fsCommand(string command, string args)\n";
    qml += "    function frame0() { book.restart() }\n";
    qml += "    LessonBook {\n        id: book\n        objectName: \"book\"\n        anchors.fill: parent\n";
    qml += "        title: " + jsString(title) + "\n";
    qml += "        subtitle: " + jsString(subtitle) + "\n";
    qml += "        pages: " + QJsonDocument(pages).toJson(QJsonDocument::Compact) + "\n";
    qml += "        onCommand: (name, args) => root.fsCommand(name, args)\n";
    qml += "    }\n}\n";
    return qml;
}

}

QByteArray lessonQml(const SectionPlace &place, const LessonPlan &plan)
{
    QJsonArray pages;
    // All picture fields, the caption included, are written only when the page names a picture.
    for (const IdeaPage *p : plan.ideas) {
        QJsonObject page{{QStringLiteral("kind"), QStringLiteral("idea")},
                         {QStringLiteral("heading"), p->heading},
                         {QStringLiteral("text"), p->text}};
        if (!p->picture.isEmpty()) {
            page.insert(QStringLiteral("picture"), p->picture);
            const char *names[] = {"a", "b", "c"};
            // At most the first three picture numbers are passed, as a, b and c.
            for (int i = 0; i < qMin(3, int(p->numbers.size())); ++i)
                page.insert(QString::fromLatin1(names[i]), p->numbers.at(i));
            if (!p->values.isEmpty()) {
                QJsonArray values;
                for (double v : p->values)
                    values.append(v);
                page.insert(QStringLiteral("values"), values);
            }
            if (!p->words.isEmpty())
                page.insert(QStringLiteral("labels"), QJsonArray::fromStringList(p->words));
            if (!p->caption.isEmpty())
                page.insert(QStringLiteral("caption"), p->caption);
        }
        pages.append(page);
    }
    // plan.set is dereferenced, so this needs a plan for which plan() returned true. The examples
    // are labelled 例1, 例2 in order and are followed by the one try page.
    for (int i = 0; i < plan.set->examples.size(); ++i) {
        const Example &e = plan.set->examples.at(i);
        pages.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("example")},
                                 {QStringLiteral("label"), QStringLiteral("例%1").arg(i + 1)},
                                 {QStringLiteral("question"), e.question},
                                 {QStringLiteral("steps"), QJsonArray::fromStringList(e.steps)}});
    }
    pages.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("try")},
                             {QStringLiteral("question"), plan.set->tryQuestion},
                             {QStringLiteral("answer"), plan.set->tryAnswer}});
    // The section's name is the title; the subtitle joins the volume's long name and the unit
    // name.
    const QString subtitle = GradeTerm::longName(place.volume) + QStringLiteral(" · ") + place.unitName;
    return movieText(place.sectionName, subtitle, pages);
}

QByteArray overviewQml(const QString &heading, const QStringList &unitNames)
{
    QStringList lines;
    // Units are numbered from 1, one per line of the single idea page, as in 1. name, 2. name.
    for (int i = 0; i < unitNames.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(unitNames.at(i));
    QJsonArray pages{QJsonObject{{QStringLiteral("kind"), QStringLiteral("idea")},
                                 {QStringLiteral("heading"), QStringLiteral("这一册我们要学：")},
                                 {QStringLiteral("text"), lines.join(QLatin1Char('\n'))}}};
    return movieText(heading, QStringLiteral("按「下一个」开始第一课"), pages);
}

}
