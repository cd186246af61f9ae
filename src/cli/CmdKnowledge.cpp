/*
 * Implements the knowledge subcommand: it parses --format and --category, opens the knowledge
 * articles through a DataModule built with deferred startup, then for each chosen category reopens
 * the shared knowledgeQuery on that category's table and prints one line per article. Each line
 * carries the title, the count readableCharacters gives for the explanation field, whether the
 * picture path resolved by KnowledgePage::picturePath is an existing file, and whether the note
 * field holds non-blank text. A category whose query fails is reported on stderr and skipped, so
 * the other categories are still printed but the exit status becomes 1.
 */
#include "CliCommand.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "AppPaths.h"
#include "DataModule.h"
#include "Dataset.h"
#include "KnowledgeArticles.h"
#include "KnowledgePage.h"
#include "Schema.h"

// qorivo-cli knowledge [--format jsonl|tsv] [--category NAME]: the articles of the knowledge
// database Data/zstz.mth beside the program, as the knowledge browser lists them.
namespace {

const QString usage = QStringLiteral(
    "Usage: qorivo-cli knowledge [--format jsonl|tsv] [--category NAME]\n"
    "Lists the articles of the knowledge browser (Data/zstz.mth), one line each, with\n"
    "category, title, characters (the text a child reads, without mark-up or spaces),\n"
    "picture (its picture file is there) and answer (a worked answer is stored).\n"
    "  --format jsonl  one JSON object a line (the default); tsv: tab-separated with a header\n"
    "  --category NAME only this category: 数学名题 数学趣题 事物认知 生活与数学 图形天地\n"
    "                  数学字典 爱问为什么 数学名家\n"
    "Exits 1 when the database or a category table cannot be read.");

// The list is a function-local static built on first call, and it serves two purposes: it is the
// default selection (every category, in this order), and it is the set that --category is checked
// against.
const QStringList &categories()
{
    static const QStringList names = {QStringLiteral("数学名题"), QStringLiteral("数学趣题"), QStringLiteral("事物认知"),
                                      QStringLiteral("生活与数学"), QStringLiteral("图形天地"), QStringLiteral("数学字典"),
                                      QStringLiteral("爱问为什么"), QStringLiteral("数学名家")};
    return names;
}

int runKnowledge(const QStringList &args)
{
    const QString command = QStringLiteral("knowledge");
    bool jsonl = true;
    QStringList chosen = categories();
    // Options may repeat, and the last --format or --category wins. An option given as the final
    // argument without a value fails the i + 1 check, so it falls to the else branch and is
    // reported as unexpected.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--format") && i + 1 < args.size()) {
            const QString format = args.at(++i);
            if (format != QLatin1String("jsonl") && format != QLatin1String("tsv"))
                return cli::badArguments(command, QStringLiteral("unknown format '%1' (jsonl or tsv)").arg(format));
            jsonl = format == QLatin1String("jsonl");
        } else if (a == QLatin1String("--category") && i + 1 < args.size()) {
            const QString name = args.at(++i);
            if (!categories().contains(name))
                return cli::badArguments(command, QStringLiteral("unknown category '%1'").arg(name));
            chosen = {name};
        } else {
            return cli::badArguments(command, QStringLiteral("unexpected argument '%1'").arg(a));
        }
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    // If the knowledge articles cannot be opened, the command ends with status 1 before the TSV
    // header or any line is written.
    DataModule data(DataModule::Startup::Deferred);
    if (!data.openKnowledgeArticles()) {
        err << "qorivo-cli knowledge: cannot open " << AppPaths::dataFile(QStringLiteral("zstz.mth")) << '\n';
        return 1;
    }
    // In TSV mode the header is printed once, before all categories. JSONL output has no header.
    if (!jsonl)
        out << "category\ttitle\tcharacters\tpicture\tanswer\n";
    int status = 0;
    for (const QString &category : std::as_const(chosen)) {
        // The same query object serves every category, so it is closed before being opened on the
        // next category's table.
        Dataset &q = data.knowledgeQuery;
        q.close();
        if (!q.open(KnowledgePage::listSql(KnowledgePage::categoryFor(category).table))) {
            err << "qorivo-cli knowledge: " << category << ": " << q.lastError() << '\n';
            status = 1;
            continue;
        }
        for (q.first(); !q.eof(); q.next()) {
            const QString title = q.text(Schema::Field::question);
            const QString figure = q.text(Schema::Field::figure);
            // The stored figure name is passed along with category and title. picture is true only
            // when the resulting path is an existing regular file.
            const bool picture = QFileInfo(KnowledgePage::picturePath(category, title, &figure)).isFile();
            // A note made only of whitespace counts as no stored answer.
            const bool answer = !q.text(Schema::Field::note).trimmed().isEmpty();
            const int characters = content::knowledge::readableCharacters(q.text(Schema::Field::explanation));
            if (jsonl) {
                const QJsonObject line{{QStringLiteral("category"), category}, {QStringLiteral("title"), title},
                                       {QStringLiteral("characters"), characters}, {QStringLiteral("picture"), picture},
                                       {QStringLiteral("answer"), answer}};
                // Compact JSON contains no newlines, so each article stays on exactly one output
                // line.
                out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
            } else {
                // The booleans are spelled true/false so that TSV matches the JSON values.
                out << category << '\t' << title << '\t' << characters << '\t' << (picture ? "true" : "false") << '\t'
                    << (answer ? "true" : "false") << '\n';
            }
        }
    }
    // The status stays 0 unless at least one category table could not be opened.
    return status;
}
}

// Static entry that pairs the command name and its one-line description with the usage text and
// runKnowledge.
static CliRegistration reg{{QStringLiteral("knowledge"), QStringLiteral("the articles of the knowledge browser"), usage, &runKnowledge}};
