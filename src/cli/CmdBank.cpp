/*
 * Implements qorivo-cli bank. It parses the mode and --edition options and loads the textbook
 * catalogue from Data/systxt/catalogue. For each chosen edition it then lists the topic choice of
 * each section, checks the edition's .mth bank against the catalogue sections, or prints
 * per-volume counts followed by a 合计 total. Stats mode ends by filtering the builder's
 * bank-borrowed.tsv to the chosen editions and summing its numeric columns. A missing catalogue
 * counts as a fault in every mode; an unreadable bank counts only in check and stats, since topics
 * never opens it.
 */
#include "CliCommand.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include "AppPaths.h"
#include "BankCheck.h"
#include "BankStore.h"
#include "EditionProfile.h"
#include "GradeTerm.h"
#include "TextbookCatalogue.h"
#include "TopicRouter.h"

// qorivo-cli bank check|stats [--edition NAME]: the question banks under Data/ beside the program,
// checked against the catalogue under Data/systxt/catalogue/.
namespace {

const QString usage = QStringLiteral(
    "Usage: qorivo-cli bank check [--edition NAME]\n"
    "       qorivo-cli bank topics [--edition NAME]\n"
    "       qorivo-cli bank stats [--edition NAME]\n\n"
    "check  lists every fault of the question banks, one a line: edition, table, 编号, reason\n"
    "       (编号 0 for a fault of a whole section); exits 1 when there is any.\n"
    "topics lists each catalogue section with the topic generators that write its questions\n"
    "       and whether its own name, its unit's name or only its volume chose them.\n"
    "stats  tab-separated counts per edition and volume: catalogue sections, sections with\n"
    "       questions, questions, fill-in, choice, true/false, questions with a picture, the\n"
    "       fewest question forms of one section, sections with fewer than six forms, and\n"
    "       questions repeated within the volume. Then 借用的题目: each section whose questions\n"
    "       came from outside its own topics (its unit's or volume's topics, as fallback or\n"
    "       because its name chose none; hand-written files matched by the unit's name), as\n"
    "       the content builder recorded in bank-borrowed.tsv beside Data/, with totals.\n\n"
    "NAME is the edition's name (人民教育出版社), its bank file (PEPMath, sj, bsd) or its\n"
    "catalogue code (rj, sj, bsd). Without --edition all three are read.");

// The full name must match exactly, but the bank file and catalogue codes match in any case; the
// first edition in EditionProfile::all() order wins.
const EditionProfile *editionNamed(const QString &name)
{
    for (const EditionProfile &e : EditionProfile::all())
        if (e.name == name || e.tiku.compare(name, Qt::CaseInsensitive) == 0 || e.kejian.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

int runBank(const QStringList &args)
{
    const QString command = QStringLiteral("bank");
    if (args.isEmpty() || (args.first() != QLatin1String("check") && args.first() != QLatin1String("stats")
                           && args.first() != QLatin1String("topics")))
        return cli::badArguments(command, QStringLiteral("expected 'check', 'stats' or 'topics' (see --help)"));
    const bool check = args.first() == QLatin1String("check");
    const bool topics = args.first() == QLatin1String("topics");
    QList<const EditionProfile *> editions;
    // Every argument after the mode must be an --edition NAME pair; a trailing --edition with no
    // name falls to the unexpected-argument branch. Repeated --edition options add editions,
    // duplicates included.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--edition") && i + 1 < args.size()) {
            const EditionProfile *e = editionNamed(args[++i]);
            if (!e)
                return cli::badArguments(command, QStringLiteral("unknown edition '") + args[i] + QStringLiteral("'"));
            editions << e;
        } else {
            return cli::badArguments(command, QStringLiteral("unexpected argument '") + args[i] + QStringLiteral("'"));
        }
    }
    // No --edition means every edition, in EditionProfile::all() order.
    if (editions.isEmpty())
        for (const EditionProfile &e : EditionProfile::all())
            editions << &e;

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList problems;
    // Read once and shared by all editions below.
    const TextbookCatalogue catalogue = TextbookCatalogue::loadFromFolder(AppPaths::dataFile(QStringLiteral("systxt/catalogue")), &problems);
    int faultCount = 0;
    // Only stats prints a header row; check and topics lines have shapes of their own.
    if (!check && !topics)
        out << "edition\tvolume\tcatalogue sections\tsections\tquestions\tfill-in\tchoice\ttrue-false\tpictures\tfewest forms\tsections under six forms\trepeats\n";
    for (const EditionProfile *e : std::as_const(editions)) {
        const CatalogueEdition *edition = catalogue.edition(e->name);
        // Each topics line is edition, short volume name, unit, section, what chose the topics,
        // and the comma-joined topic list.
        if (topics && edition) {
            for (const bank::SectionInfo &s : bank::sectionsOf(*edition, e->tiku).sections) {
                const bank::TopicChoice choice = bank::topicsFor(s);
                out << e->name << '\t' << GradeTerm::shortName(s.volume) << '\t' << s.unitName << '\t' << s.sectionName << '\t'
                    << choice.matchedBy << '\t' << choice.topics.join(QLatin1Char(',')) << '\n';
            }
            continue;
        }
        const QString path = AppPaths::dataFile(e->tiku + QStringLiteral(".mth"));
        bank::Bank bank;
        QString error;
        if (!edition) {
            err << "qorivo-cli bank: no catalogue for " << e->name << " under " << AppPaths::dataFile(QStringLiteral("systxt/catalogue")) << '\n';
            // In check mode the fault is also printed on stdout as a whole-edition line (empty
            // table, 编号 0), so a script reading stdout sees it beside the stderr note.
            if (check)
                out << bank::BankFault{e->name, QString(), 0, QStringLiteral("no catalogue")}.toLine() << '\n';
            ++faultCount;
            continue;
        }
        if (!bank::readBank(path, bank, &error)) {
            if (check)
                out << bank::BankFault{e->name, QString(), 0, QStringLiteral("cannot read ") + e->tiku + QStringLiteral(".mth: ") + error}.toLine() << '\n';
            else
                err << "qorivo-cli bank: cannot read " << path << ": " << error << '\n';
            ++faultCount;
            continue;
        }
        // The edition name and bank code are stamped on the bank after reading, before checking or
        // counting uses it.
        bank.edition = e->name;
        bank.tiku = e->tiku;
        const bank::EditionSections sections = bank::sectionsOf(*edition, e->tiku);
        if (check) {
            const QList<bank::BankFault> faults = bank::checkBank(bank, sections);
            for (const bank::BankFault &f : faults)
                out << f.toLine() << '\n';
            // Each printed fault adds one, so the exit code is 1 whenever any fault line appeared.
            faultCount += int(faults.size());
            continue;
        }
        bank::VolumeStats total;
        // Thin sections are gathered while the volume rows print and are listed after the
        // edition's total, each prefixed with edition and volume.
        QStringList thin;
        for (const bank::VolumeStats &s : bank::bankStats(bank, sections)) {
            for (const QString &t : s.thinSections)
                thin << e->name + QLatin1Char('\t') + GradeTerm::shortName(s.volume) + QLatin1Char('\t') + t;
            out << e->name << '\t' << GradeTerm::shortName(s.volume) << '\t' << s.catalogueSections << '\t' << s.sections << '\t'
                << s.questions << '\t' << s.fillIn << '\t' << s.choice << '\t' << s.trueFalse << '\t' << s.pictures << '\t'
                << s.fewestForms << '\t' << s.sectionsUnderSixForms << '\t' << s.repeats << '\n';
            total.catalogueSections += s.catalogueSections;
            total.sections += s.sections;
            total.questions += s.questions;
            total.fillIn += s.fillIn;
            total.choice += s.choice;
            total.trueFalse += s.trueFalse;
            total.pictures += s.pictures;
            // fewestForms is a minimum across volumes with 0 read as not yet set: volumes with 4
            // and then 3 forms give 4 first, then min(4, 3) = 3.
            total.fewestForms = total.fewestForms == 0 ? s.fewestForms : qMin(total.fewestForms, s.fewestForms);
            total.sectionsUnderSixForms += s.sectionsUnderSixForms;
            total.repeats += s.repeats;
        }
        out << e->name << "\t合计\t" << total.catalogueSections << '\t' << total.sections << '\t' << total.questions << '\t'
            << total.fillIn << '\t' << total.choice << '\t' << total.trueFalse << '\t' << total.pictures << '\t'
            << total.fewestForms << '\t' << total.sectionsUnderSixForms << '\t' << total.repeats << '\n';
        // The sections under six forms, with the forms they have.
        for (const QString &t : std::as_const(thin))
            out << "  少于六种题型：" << t << '\n';
    }
    if (!check && !topics) {
        // The builder's record of borrowed questions, for the editions asked about.
        QFile file(QDir(AppPaths::dataRoot()).filePath(QStringLiteral("../bank-borrowed.tsv")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "qorivo-cli bank: no bank-borrowed.tsv beside " << AppPaths::dataRoot() << " (run the content builder)\n";
        } else {
            QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // The first non-empty line is the header and fixes the column count; any line of
            // another width is skipped.
            const QStringList header = lines.isEmpty() ? QStringList() : lines.takeFirst().split(QLatin1Char('\t'));
            out << "\n借用的题目\n" << header.join(QLatin1Char('\t')) << '\n';
            // The first six columns are not summed; each column from the seventh on is. E.g. a
            // 9-column header gives three totals, and fewer than seven columns give none.
            QList<int> totals(qMax<qsizetype>(0, header.size() - 6), 0);
            for (const QString &line : std::as_const(lines)) {
                const QStringList f = line.split(QLatin1Char('\t'));
                bool wanted = false;
                for (const EditionProfile *e : std::as_const(editions))
                    wanted = wanted || (!f.isEmpty() && f.first() == e->tiku);
                if (!wanted || f.size() != header.size())
                    continue;
                out << line << '\n';
                for (int i = 0; i < totals.size(); ++i)
                    totals[i] += f[6 + i].toInt();
            }
            // 合计 plus five tabs, then one tab before each total, puts the first sum under the
            // seventh column, in line with the header.
            out << "合计\t\t\t\t\t";
            for (int t : std::as_const(totals))
                out << '\t' << t;
            out << '\n';
        }
    }
    out.flush();
    // Check mode reports the count on stderr. In every mode any counted fault, including a missing
    // catalogue or an unreadable bank, gives 1.
    if (check) {
        err << (faultCount ? QString::number(faultCount) + QStringLiteral(" fault(s)\n") : QStringLiteral("no faults\n"));
        return faultCount ? 1 : 0;
    }
    return faultCount ? 1 : 0;
}

// The name registered here is what main matches against the first argument.
CliRegistration registration{{QStringLiteral("bank"), QStringLiteral("check the question banks, or count their questions"), usage, &runBank}};

}
