/*
 * Turns each edition's tab-separated catalogue text into a CatalogueEdition of volumes, units and
 * sections, checking that units and sections are numbered without gaps, and writes it back in the
 * same format. loadFromFolder reads one file per edition in the order of EditionProfile::all() and
 * keeps only the editions that parse. instance() caches one loaded catalogue per Data root. The
 * look-ups take 1-based volume, unit and section numbers and walk the nested lists, giving an
 * empty list, nullptr or 0 for anything out of range.
 */
#include "TextbookCatalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <memory>

#include "AppPaths.h"
#include "EditionProfile.h"
#include "GradeTerm.h"

namespace {
struct Branch
{
    const char *code;
    const char *branch;
};

// File code and branch caption per edition, in the order of EditionProfile::all().
const Branch branches[] = {{"rj", "人教版题库"}, {"sj", "苏教版题库"}, {"bsd", "北师大版题库"}};

// The position returned here indexes both EditionProfile::all() and the branches table, so the two
// must stay in the same order; -1 means the name is unknown.
int editionIndex(const QString &name)
{
    const QList<EditionProfile> &all = EditionProfile::all();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).name == name)
            return i;
    return -1;
}

// A numeric column must be a valid volume number, otherwise 0. A name gives its position in
// shortNames() plus one, so a name at index 2 becomes volume 3, and an unknown name (indexOf gives
// -1) becomes 0, which parse reports as unknown.
int volumeOf(const QString &column)
{
    bool ok = false;
    const int n = column.toInt(&ok);
    if (ok)
        return GradeTerm::isValid(n) ? n : 0;
    return static_cast<int>(GradeTerm::shortNames().indexOf(column)) + 1;
}
}

// Gives 0 for an invalid volume and for a volume beyond the stored list, for example in an edition
// that was never parsed.
int CatalogueEdition::unitCount(int volume) const
{
    return GradeTerm::isValid(volume) && volume <= volumes.size() ? static_cast<int>(volumes.at(volume - 1).size()) : 0;
}

int CatalogueEdition::sectionCount(int volume) const
{
    if (!GradeTerm::isValid(volume) || volume > volumes.size())
        return 0;
    int n = 0;
    for (const CatalogueUnit &u : volumes.at(volume - 1))
        n += static_cast<int>(u.sections.size());
    return n;
}

// The totals add the per-volume counts over 1..GradeTerm::count, so a volume that is not stored
// adds 0.
int CatalogueEdition::unitCount() const
{
    int n = 0;
    for (int v = 1; v <= GradeTerm::count; ++v)
        n += unitCount(v);
    return n;
}

int CatalogueEdition::sectionCount() const
{
    int n = 0;
    for (int v = 1; v <= GradeTerm::count; ++v)
        n += sectionCount(v);
    return n;
}

QString TextbookCatalogue::fileName(const QString &editionName)
{
    const int i = editionIndex(editionName);
    return i < 0 ? QString() : QString::fromLatin1(branches[i].code) + QStringLiteral(".tsv");
}

QString TextbookCatalogue::branchName(const QString &editionName)
{
    const int i = editionIndex(editionName);
    return i < 0 ? QString() : QString::fromUtf8(branches[i].branch);
}

// The volumes are built in a local list and copied into `edition` only after every line has
// passed, so a failure leaves edition.volumes as it was.
bool TextbookCatalogue::parse(const QString &text, CatalogueEdition &edition, QString *error)
{
    // The lambda returns false, so each check can end parsing with `return fail(...)`.
    auto fail = [&](int line, const QString &what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(line).arg(what);
        return false;
    };
    QList<QList<CatalogueUnit>> volumes(GradeTerm::count);
    // A file saved by a Windows editor may start with a byte-order mark.
    const QStringList lines = (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank and '#' lines are still counted, because lineNo comes from the raw line index and
        // error line numbers must match the file. An indented '#' also marks a comment.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const int lineNo = i + 1;
        const QStringList cols = line.split(QLatin1Char('\t'));
        // Columns 7 and 8 are the optional topics and idea.
        if (cols.size() < 6 || cols.size() > 8)
            return fail(lineNo, QStringLiteral("expected 6 to 8 tab-separated columns, found %1").arg(cols.size()));
        const int volume = volumeOf(cols.at(0).trimmed());
        if (volume == 0)
            return fail(lineNo, QStringLiteral("unknown volume '%1'").arg(cols.at(0)));
        bool okUnit = false, okSection = false, okPapers = false;
        const int unit = cols.at(1).trimmed().toInt(&okUnit);
        const int section = cols.at(3).trimmed().toInt(&okSection);
        const int papers = cols.at(5).trimmed().toInt(&okPapers);
        // Names are kept exactly as written (ideographic spaces included); only the tab separates.
        const QString unitName = cols.at(2);
        const QString sectionName = cols.at(4);
        // toInt also fails on an empty column, so a missing number is reported here.
        if (!okUnit || !okSection || !okPapers)
            return fail(lineNo, QStringLiteral("unit, section and papers must be numbers"));
        if (unitName.trimmed().isEmpty() || sectionName.trimmed().isEmpty())
            return fail(lineNo, QStringLiteral("empty unit or section name"));
        if (papers != 2 && papers != 3)
            return fail(lineNo, QStringLiteral("papers must be 2 or 3"));

        // A line either starts the next unit or continues the last one. Example: a volume has 2
        // units and unit 2 has 3 sections. Then "3, section 1" starts unit 3, "2, section 4"
        // continues unit 2, "2, section 3" is out of order, and "4" skips a unit. The `unit >= 1`
        // test keeps unit 0 on an empty volume (0 == size) from reaching units.last().
        QList<CatalogueUnit> &units = volumes[volume - 1];
        if (unit == units.size() + 1) {
            if (section != 1)
                return fail(lineNo, QStringLiteral("unit %1 must start with section 1").arg(unit));
            units.append(CatalogueUnit{unitName, {}});
        } else if (unit == units.size() && unit >= 1) {
            if (units.last().name != unitName)
                return fail(lineNo, QStringLiteral("unit %1 is named '%2' above").arg(unit).arg(units.last().name));
            if (section != units.last().sections.size() + 1)
                return fail(lineNo, QStringLiteral("section %1 of unit %2 is out of order").arg(section).arg(unit));
        } else {
            return fail(lineNo, QStringLiteral("unit %1 is out of order (volume %2 has %3 units so far)")
                                    .arg(unit)
                                    .arg(GradeTerm::shortName(volume))
                                    .arg(units.size()));
        }
        // value() returns an empty string when the optional column is absent.
        units.last().sections.append(CatalogueSection{sectionName, papers, cols.value(6).trimmed(), cols.value(7).trimmed()});
    }
    // Each of the volumes must have at least one unit. This error is reported at the last line
    // number, because it concerns the whole file.
    for (int v = 1; v <= GradeTerm::count; ++v)
        if (volumes.at(v - 1).isEmpty())
            return fail(static_cast<int>(lines.size()), QStringLiteral("volume %1 has no units").arg(GradeTerm::shortName(v)));
    edition.volumes = volumes;
    return true;
}

// Each volume is written as its short name, which volumeOf accepts back. Topics and idea are
// written together whenever either is non-empty, so an idea with empty topics stays in column 8.
QString TextbookCatalogue::format(const CatalogueEdition &edition)
{
    QString out;
    out += QStringLiteral("# ") + edition.name + QStringLiteral(" — units and sections of the twelve volumes\n");
    out += QStringLiteral("# volume\tunit no\tunit name\tsection no\tsection name\tpapers\n");
    for (int v = 1; v <= edition.volumes.size(); ++v) {
        const QList<CatalogueUnit> &units = edition.volumes.at(v - 1);
        for (int u = 0; u < units.size(); ++u)
            for (int s = 0; s < units.at(u).sections.size(); ++s) {
                const CatalogueSection &section = units.at(u).sections.at(s);
                QStringList cols{GradeTerm::shortName(v), QString::number(u + 1), units.at(u).name,
                                 QString::number(s + 1), section.name, QString::number(section.papers)};
                if (!section.topics.isEmpty() || !section.idea.isEmpty())
                    cols << section.topics << section.idea;
                out += cols.join(QLatin1Char('\t')) + QLatin1Char('\n');
            }
    }
    return out;
}

// Each edition is read on its own. A file that is missing, unreadable or faulty adds one error and
// is skipped, so the result may hold fewer editions than EditionProfile::all().
TextbookCatalogue TextbookCatalogue::loadFromFolder(const QString &folder, QStringList *errors)
{
    TextbookCatalogue catalogue;
    const QList<EditionProfile> &all = EditionProfile::all();
    for (int i = 0; i < all.size(); ++i) {
        const QString name = fileName(all.at(i).name);
        const QString path = AppPaths::findCaseInsensitive(folder, name);
        QFile file(path);
        // The message joins the file name and parse's "<line>: <what>" with a colon.
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            if (errors)
                *errors << name + QStringLiteral(": cannot be read");
            continue;
        }
        CatalogueEdition edition;
        edition.name = all.at(i).name;
        edition.code = QString::fromLatin1(branches[i].code);
        edition.branch = QString::fromUtf8(branches[i].branch);
        QString error;
        if (!parse(QString::fromUtf8(file.readAll()), edition, &error)) {
            if (errors)
                *errors << name + QStringLiteral(":") + error;
            continue;
        }
        catalogue.m_editions.append(edition);
    }
    return catalogue;
}

// Only a catalogue with no editions is loaded again. A catalogue with at least one edition stays
// for that root for the rest of the run, even if its files change.
const TextbookCatalogue &TextbookCatalogue::instance()
{
    // One catalogue per Data root, kept for the run so references handed out stay valid. A root
    // without catalogue files is looked at again next time (its files may be copied in later).
    static QHash<QString, std::shared_ptr<const TextbookCatalogue>> loaded;
    static QList<std::shared_ptr<const TextbookCatalogue>> retired;
    const QString root = AppPaths::dataRoot();
    std::shared_ptr<const TextbookCatalogue> &slot = loaded[root];
    // The replaced empty catalogue moves to `retired` instead of being freed, so a reference that
    // instance() handed out earlier stays valid.
    if (!slot || slot->isEmpty()) {
        if (slot)
            retired.append(slot);
        slot = std::make_shared<const TextbookCatalogue>(
            loadFromFolder(AppPaths::dataFile(QStringLiteral("systxt/catalogue"))));
    }
    return *slot;
}

// Returns the first edition with that name, as a pointer into m_editions that stays valid while
// this catalogue lives.
const CatalogueEdition *TextbookCatalogue::edition(const QString &name) const
{
    for (const CatalogueEdition &e : m_editions)
        if (e.name == name)
            return &e;
    return nullptr;
}

QStringList TextbookCatalogue::units(const QString &editionName, int volume) const
{
    const CatalogueEdition *e = edition(editionName);
    if (!e || !GradeTerm::isValid(volume) || volume > e->volumes.size())
        return {};
    QStringList names;
    for (const CatalogueUnit &u : e->volumes.at(volume - 1))
        names << u.name;
    return names;
}

// Shared by sections() and paperCount(). Gives nullptr for an unknown edition, an invalid volume,
// or a unit outside 1..size.
const CatalogueUnit *TextbookCatalogue::unitAt(const QString &editionName, int volume, int unit) const
{
    const CatalogueEdition *e = edition(editionName);
    if (!e || !GradeTerm::isValid(volume) || volume > e->volumes.size())
        return nullptr;
    const QList<CatalogueUnit> &units = e->volumes.at(volume - 1);
    return unit >= 1 && unit <= units.size() ? &units.at(unit - 1) : nullptr;
}

QStringList TextbookCatalogue::sections(const QString &editionName, int volume, int unit) const
{
    const CatalogueUnit *u = unitAt(editionName, volume, unit);
    if (!u)
        return {};
    QStringList names;
    for (const CatalogueSection &s : u->sections)
        names << s.name;
    return names;
}

// Gives 0 when the unit is not found or the section is outside 1..size.
int TextbookCatalogue::paperCount(const QString &editionName, int volume, int unit, int section) const
{
    const CatalogueUnit *u = unitAt(editionName, volume, unit);
    return u && section >= 1 && section <= u->sections.size() ? u->sections.at(section - 1).papers : 0;
}

// In per-volume mode the volume is its short name, but in per-section mode it is its number.
QStringList TextbookCatalogue::lines(const QString &editionName, bool perSection) const
{
    const CatalogueEdition *e = edition(editionName);
    if (!e)
        return {};
    const QString tab = QStringLiteral("\t");
    QStringList out;
    for (int v = 1; v <= e->volumes.size(); ++v) {
        if (!perSection) {
            out << e->name + tab + GradeTerm::shortName(v) + tab + QString::number(e->unitCount(v)) + tab
                    + QString::number(e->sectionCount(v));
            continue;
        }
        const QList<CatalogueUnit> &units = e->volumes.at(v - 1);
        for (int u = 0; u < units.size(); ++u)
            for (int s = 0; s < units.at(u).sections.size(); ++s)
                out << QStringList{e->name, QString::number(v), QString::number(u + 1), units.at(u).name,
                                   QString::number(s + 1), units.at(u).sections.at(s).name,
                                   QString::number(units.at(u).sections.at(s).papers)}
                           .join(tab);
    }
    return out;
}
