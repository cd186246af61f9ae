#include "BankComposer.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include <numeric>

#include "BankAlternatives.h"
#include "BankGuards.h"
#include "TopicRouter.h"

namespace bank {

int questionsPerPaper(int papers)
{
    return papers >= 3 ? 6 : 7;
}

quint64 sectionSeed(const QString &tiku, int volume, int unit, int section)
{
    // FNV-1a over the UTF-8 key: stable across runs and platforms, unlike qHash.
    const QByteArray key = (tiku + QStringLiteral("|%1|%2|%3").arg(volume).arg(unit).arg(section)).toUtf8();
    quint64 h = 1469598103934665603ull;
    for (char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

QString optionText(const QString &value, bool fraction)
{
    static const QRegularExpression fractionForm(QStringLiteral("^(－?\\d+)[÷/](\\d+)$"));
    if (fraction) {
        const auto m = fractionForm.match(value);
        if (m.hasMatch())
            return m.captured(1) + QStringLiteral("\n──\n") + m.captured(2);
    }
    return value;
}

namespace {

QString inlineValue(const QString &value, bool fraction)
{
    if (!fraction)
        return value;
    QString v = value;
    return v.replace(QStringLiteral("÷"), QStringLiteral("/"));
}

QString withBlanks(const QString &stem)
{
    QString t = stem;
    return t.replace(QStringLiteral("{}"), blank());
}

// How to type an answer ("分数用“/”输入，如3/5。", "负号可以用“-”输入。") helps only where the
// answer is typed.
QString hintForPicking(QString hint)
{
    static const QRegularExpression typing(QStringLiteral("[，、]?[^，。]*(?:输入|逗号隔开)[^。]*。"));
    hint = hint.remove(typing).trimmed();
    if (!hint.isEmpty() && !hint.endsWith(QStringLiteral("。")) && !hint.endsWith(QStringLiteral("？")) && !hint.endsWith(QStringLiteral("！")))
        hint += QStringLiteral("。");
    return hint;
}

}

bool renderFact(const Fact &fact, int type, bool truth, Random &r, BankRow &row)
{
    row.note = type == FillIn ? fact.hint : hintForPicking(fact.hint);
    row.picture = fact.picture;
    row.type = type;
    row.options = {};
    const int blanks = int(fact.stem.count(QStringLiteral("{}")));
    if (type == FillIn) {
        if (!(fact.forms & FormFill))
            return false;
        row.text = withBlanks(fact.stem);
        row.answer = fact.answer;
        return true;
    }
    // Wrong answers that repeat each other or the right one never make an option or a false sentence.
    QStringList wrong;
    for (const QString &w : fact.wrong)
        if (!w.isEmpty() && w != fact.answer && !wrong.contains(w))
            wrong << w;
    if (wrong.isEmpty() || blanks != 1)
        return false;
    if (type == Choice) {
        if (!(fact.forms & FormChoice))
            return false;
        QStringList values{fact.answer};
        while (values.size() < 4 && !wrong.isEmpty())
            values << wrong.takeAt(r.below(int(wrong.size())));
        // Shuffle, then find where the right answer went.
        for (int i = int(values.size()) - 1; i > 0; --i)
            values.swapItemsAt(i, r.below(i + 1));
        const int right = int(values.indexOf(fact.answer));
        for (int i = 0; i < values.size(); ++i)
            row.options[i] = optionLabel(i) + optionText(values[i], fact.fraction);
        row.text = withBlanks(fact.choiceStem.isEmpty() ? fact.stem : fact.choiceStem);
        row.answer = letter(right);
        return true;
    }
    if (!(fact.forms & FormJudge))
        return false;
    const QStringList &claims = fact.judgeWrong.isEmpty() ? wrong : fact.judgeWrong;
    const QString value = truth ? fact.answer : claims.at(r.below(int(claims.size())));
    QString sentence = fact.judgeStem.isEmpty() ? fact.stem : fact.judgeStem;
    sentence.replace(QStringLiteral("{}"), inlineValue(value, fact.fraction));
    row.text = QStringLiteral("判断：") + sentence;
    row.answer = truth ? QStringLiteral("√") : QStringLiteral("×");
    // A missing number written in turns its equation into a plain one: the hint that looked for the
    // number ("想：几加8等于36？") no longer fits, checking the equation does.
    const QString stem = fact.judgeStem.isEmpty() ? fact.stem : fact.judgeStem;
    const qsizetype equals = stem.lastIndexOf(QStringLiteral("＝"));
    if (equals > 0 && stem.indexOf(QStringLiteral("{}")) < equals && !stem.contains(QStringLiteral("里填")))
        row.note = QStringLiteral("算一算等号左边，看看得数是不是等于右边的数。");
    return true;
}

BankRow renderHand(const HandQuestion &q)
{
    BankRow row;
    row.type = q.type;
    row.text = q.text;
    row.answer = q.answer;
    row.alternatives = q.alsoRight.join(QLatin1Char('\n'));
    row.note = q.hint;
    if (q.type == TrueFalse && !row.text.startsWith(QStringLiteral("判断")))
        row.text = QStringLiteral("判断：") + row.text;
    if (q.type == Choice) {
        // Fractions written "a/b" in a file are shown over the fraction bar.
        bool anyFraction = false;
        static const QRegularExpression fractionForm(QStringLiteral("^－?\\d+/\\d+$"));
        for (const QString &o : q.options)
            anyFraction = anyFraction || fractionForm.match(o).hasMatch();
        for (int i = 0; i < q.options.size(); ++i)
            row.options[i] = optionLabel(i) + optionText(q.options[i], anyFraction);
    }
    if (!q.picture.isEmpty())
        row.picture = pictureFor(q.picture);
    return row;
}

namespace {

// The fewest questions a paper holds.
constexpr int minimumPaper = 5;

struct Candidate
{
    BankRow row;
    int level = 1;
};

QString rowKey(const BankRow &row)
{
    QString key = row.text + QLatin1Char('|') + row.answer;
    for (const QString &o : row.options)
        key += QLatin1Char('|') + o;
    if (!row.picture.isEmpty())
        key += QLatin1Char('|') + QString::fromLatin1(QCryptographicHash::hash(row.picture, QCryptographicHash::Md5).toHex());
    return key;
}

// The type a paper still needs most, among those the fact allows.
int pickType(const Fact &f, const int want[3], const int have[3])
{
    const bool single = f.stem.count(QStringLiteral("{}")) == 1 && !f.wrong.isEmpty();
    const bool allowed[3] = {bool(f.forms & FormFill), single && (f.forms & FormChoice), single && (f.forms & FormJudge)};
    int best = -1, bestGap = -100;
    for (int t = 0; t < 3; ++t) {
        if (!allowed[t])
            continue;
        const int gap = want[t] - have[t];
        if (gap > bestGap) {
            best = t;
            bestGap = gap;
        }
    }
    return best;
}

}

QList<BankRow> composeSection(const SectionInfo &s, const QList<QuestionFile> &files, quint64 seed, const QString &taught,
                              QSet<QString> *volumeSeen)
{
    // A question a teacher would refuse here, or one the volume already has, is passed over; so is
    // a well-known puzzle another section of the volume already asks.
    QSet<QString> ownPuzzles;
    const auto puzzleKey = [](const QString &name) { return QStringLiteral("puzzle|") + name; };
    const auto refused = [&](const BankRow &row) {
        if (volumeSeen && volumeSeen->contains(copyKey(row)))
            return true;
        if (const QString p = genericPuzzle(row); volumeSeen && !p.isEmpty() && !ownPuzzles.contains(p) && volumeSeen->contains(puzzleKey(p)))
            return true;
        if (!guardFaults(row).isEmpty())
            return true;
        return !taught.isEmpty() && !scopeFaults(row, s.nameAndIdea(), taught).isEmpty();
    };
    Random r(seed);
    const TopicChoice choice = topicsFor(s);
    const TopicContext ctx{s.volume, s.nameAndIdea(), s.unitName, s.sectionName};
    // Topics the catalogue names for the section are its own, as those its name finds.
    const bool ownTopics = choice.matchedBy == QStringLiteral("section") || choice.matchedBy == QStringLiteral("table");

    // Hand-written questions: files naming the section itself come before those naming its unit.
    QList<HandQuestion> pool;
    for (const QuestionFile &f : files)
        if (f.servesBySection(s.volume, s.sectionName))
            pool += f.questions;
    const bool poolBySection = !pool.isEmpty();
    if (pool.isEmpty())
        for (const QuestionFile &f : files)
            if (f.serves(s.volume, s.unitName, s.sectionName))
                pool += f.questions;
    for (int i = int(pool.size()) - 1; i > 0; --i)
        pool.swapItemsAt(i, r.below(i + 1));

    const int perPaper = questionsPerPaper(s.papers);
    // How many of a paper's questions come from the hand-written pool.
    // A section whose name only its hand-written questions understand takes all it can from them.
    int handPerPaper = 0;
    if (!pool.isEmpty()) {
        const bool generatorsFit = ownTopics || (choice.matchedBy == QStringLiteral("unit") && !poolBySection);
        handPerPaper = generatorsFit ? perPaper * 2 / 5 : (choice.matchedBy == QStringLiteral("volume") ? perPaper : perPaper * 5 / 7);
        handPerPaper = qMin<int>(handPerPaper, int(pool.size()) / s.papers);
    }

    QSet<QString> seen;
    QList<BankRow> rows;
    int poolAt = 0;
    // When the section's own topics run dry, its unit's come before the volume's.
    const QStringList unitTopics = topicsFor(s.volume, s.unitName, QString()).topics;
    const QStringList fallback = volumeTopics(s.volume);
    for (int paper = 1; paper <= s.papers; ++paper) {
        QList<Candidate> chosen;
        int have[3] = {0, 0, 0};
        const int want[3] = {(perPaper * 45 + 50) / 100, (perPaper * 30 + 50) / 100, perPaper - (perPaper * 45 + 50) / 100 - (perPaper * 30 + 50) / 100};
        for (int k = 0; k < handPerPaper && poolAt < pool.size(); ++poolAt) {
            const HandQuestion &q = pool[poolAt];
            BankRow row = renderHand(q);
            const QString key = rowKey(row);
            if (seen.contains(key) || refused(row))
                continue;
            seen.insert(key);
            ++have[q.type];
            if (!poolBySection)
                row.borrowed = QStringLiteral("unit file");
            chosen << Candidate{row, q.level};
            ++k;
        }
        int topicAt = paper - 1;
        int attempts = 0;
        // A section whose own topics run dry has a shorter paper (never under the five a paper
        // needs) rather than questions of other topics. Only below five does it turn to its unit's
        // topics (when its own were chosen by its name), and as a last resort, for a section whose
        // generators know too little yet, to the volume's; bank stats lists every such question.
        const bool unitFits = ownTopics;
        while (chosen.size() < perPaper && attempts < 600) {
            ++attempts;
            if (attempts > 240 && chosen.size() >= minimumPaper)
                break;
            const bool ownDry = attempts > 240 && unitFits && attempts <= 400;
            const bool lastResort = attempts > 400 || (attempts > 240 && !unitFits);
            const QStringList &topics = lastResort ? fallback : (ownDry ? unitTopics : choice.topics);
            const QString from = lastResort ? QStringLiteral("volume fallback")
                                 : ownDry   ? QStringLiteral("unit fallback")
                                 : ownTopics ? QString()
                                                                                 : choice.matchedBy + QStringLiteral(" route");
            const TopicGenerator gen = topicGenerator(topics.at(topicAt++ % topics.size()));
            if (!gen)
                continue;
            const Fact f = gen(r, ctx);
            if (!f.valid())
                continue;
            const int type = pickType(f, want, have);
            if (type < 0)
                continue;
            BankRow row;
            if (!renderFact(f, type, r.below(2) == 0, r, row))
                continue;
            const QString key = rowKey(row);
            // A generated fact appears once per section, in whatever form.
            const QString factKey = f.stem + QLatin1Char('|') + f.answer
                                    + (f.picture.isEmpty() ? QString() : QString::fromLatin1(QCryptographicHash::hash(f.picture, QCryptographicHash::Md5).toHex()));
            if (seen.contains(key) || seen.contains(factKey) || refused(row))
                continue;
            seen.insert(key);
            seen.insert(factKey);
            ++have[type];
            row.borrowed = from;
            chosen << Candidate{row, f.level};
        }
        std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate &a, const Candidate &b) { return a.level < b.level; });
        const int n = int(chosen.size());
        for (int i = 0; i < n; ++i) {
            BankRow row = chosen[i].row;
            row.unit = QString::number(s.unit);
            row.section = QString::number(s.section);
            row.paper = QString::number(paper);
            // The question's own level; the paper is ordered by it.
            row.difficulty = qBound(1, chosen[i].level, 5);
            if (volumeSeen) {
                volumeSeen->insert(copyKey(row));
                if (const QString p = genericPuzzle(row); !p.isEmpty()) {
                    ownPuzzles.insert(p);
                    volumeSeen->insert(puzzleKey(p));
                }
            }
            rows << row;
        }
    }
    // Points: the whole section is worth 100; the harder questions take the remainder.
    const int total = int(rows.size());
    if (total > 0) {
        const int base = 100 / total, extra = 100 % total;
        QList<int> order(total);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rows[a].difficulty > rows[b].difficulty; });
        for (int i = 0; i < total; ++i)
            rows[order[i]].points = base + (i < extra ? 1 : 0);
    }
    return rows;
}

Bank composeBank(const EditionSections &edition, const QList<QuestionFile> &files)
{
    Bank bank;
    bank.edition = edition.edition;
    bank.tiku = edition.tiku;
    for (int v = 1; v <= 12; ++v)
        bank.tables << BankTable{v, {}};
    const QStringList taught = taughtInOrder(edition.sections);
    QSet<QString> volumeSeen[12];
    for (qsizetype i = 0; i < edition.sections.size(); ++i) {
        const SectionInfo &s = edition.sections[i];
        if (s.volume < 1 || s.volume > 12)
            continue;
        const QList<BankRow> rows = composeSection(s, files, sectionSeed(edition.tiku, s.volume, s.unit, s.section), taught[i],
                                                   &volumeSeen[s.volume - 1]);
        bank.tables[s.volume - 1].rows += rows;
    }
    for (BankTable &t : bank.tables)
        for (int i = 0; i < t.rows.size(); ++i) {
            t.rows[i].number = i + 1;
            addAlternatives(t.rows[i]);
        }
    return bank;
}

}
