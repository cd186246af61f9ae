#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The units and sections of the three editions' textbooks, twelve volumes each. The 1-based
// position of a unit in its volume is the question bank's 第几章, of a section in its unit the
// 第几节. Each section has two fixed test papers, or three where the catalogue says so.
//
// The data is one plain-text file per edition, named after the edition's courseware code
// ("rj.tsv", "sj.tsv", "bsd.tsv"): content/catalogue/ in the sources, Data/systxt/catalogue/ in the
// built Data folder. Lines starting with '#' and blank lines are comments; every other line is one
// section, six tab-separated columns:
//
//     volume  unit-no  unit name  section-no  section name  papers
//     一年级上	3	1～5的认识和加减法	2	比多少	3
//
// The volume is its short name ("一年级上") or its number 1..12; units and sections are numbered
// from 1 without gaps, in textbook order; papers is 2 or 3.
//
// Two more columns may follow for the question banks' builder: the section's topics (generator ids,
// comma-separated) and its idea (a few words naming what the section teaches and its limits, e.g.
// "8、7、6加几 进位加法" for a section titled by a story). Either may be empty.

struct CatalogueSection
{
    QString name;
    int papers = 2;
    QString topics;  // generator ids for the question banks, comma-separated; empty: chosen by the names
    QString idea;    // what the section teaches, in words; empty: its name says it
};

struct CatalogueUnit
{
    QString name;
    QList<CatalogueSection> sections;
};

struct CatalogueEdition
{
    QString name;    // BanBen: "人民教育出版社", ...
    QString code;    // file code: "rj", "sj", "bsd"
    QString branch;  // "人教版题库", "苏教版题库", "北师大版题库"
    QList<QList<CatalogueUnit>> volumes;  // twelve, index = volume - 1

    int unitCount() const;
    int sectionCount() const;
    int unitCount(int volume) const;
    int sectionCount(int volume) const;
};

class TextbookCatalogue
{
public:
    // The catalogue of the program, read from Data/systxt/catalogue/ under the current Data root
    // (read again when the Data root changes, so a test's TempDataRoot gets its own). Editions whose
    // file is missing or faulty are absent: their look-ups give empty lists.
    static const TextbookCatalogue &instance();

    // Reads rj.tsv, sj.tsv and bsd.tsv from `folder`. Faulty or missing files leave their edition
    // out; `errors` (when given) receives one line per problem, "<file>:<line>: <what>".
    static TextbookCatalogue loadFromFolder(const QString &folder, QStringList *errors = nullptr);

    // Parses one edition's file text. False (with `error` set to "<line>: <what>") when a line is
    // malformed, numbers skip or repeat, a unit's name changes between its lines, papers is not 2 or
    // 3, or a volume has no units.
    static bool parse(const QString &text, CatalogueEdition &edition, QString *error = nullptr);

    // Writes an edition back in the file format (header comment included).
    static QString format(const CatalogueEdition &edition);

    // The file name of the edition named ("rj.tsv"); empty for an unknown name.
    static QString fileName(const QString &editionName);
    // The caption of the edition's branch of the tree ("人教版题库"); empty for an unknown name.
    static QString branchName(const QString &editionName);

    // The three look-ups. Volume 1..12, unit and section numbers from 1. An unknown edition or a
    // number outside the catalogue gives an empty list / 0.
    QStringList units(const QString &edition, int volume) const;
    QStringList sections(const QString &edition, int volume, int unit) const;
    int paperCount(const QString &edition, int volume, int unit, int section) const;

    // The catalogue of an edition as tab-separated lines: one per volume (edition, short volume
    // name, unit count, section count), or with `perSection` one per section (edition, volume
    // number, unit number, unit name, section number, section name, papers). Empty when unknown.
    QStringList lines(const QString &edition, bool perSection) const;

    const CatalogueEdition *edition(const QString &name) const;
    const QList<CatalogueEdition> &editions() const { return m_editions; }
    bool isEmpty() const { return m_editions.isEmpty(); }

private:
    const CatalogueUnit *unitAt(const QString &edition, int volume, int unit) const;

    QList<CatalogueEdition> m_editions;
};
