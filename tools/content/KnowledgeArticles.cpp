/*
 * Reads the knowledge articles' category files into CategoryFile records and checks them.
 * readFolder calls readCategoryFile for each text file, which walks the lines with one current
 * article and one current part: key lines open an article or set a field, and plain lines go to
 * the body or the answer. A bad line never stops reading; it becomes a located problem and reading
 * goes on. check then measures each article through bodyHtml and readableCharacters and asks the
 * pictures module about drawing recipes.
 */
#include "KnowledgeArticles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "KnowledgePictures.h"
#include "Schema.h"

namespace content::knowledge {

namespace {
// Says which list the plain lines belong to. A new 题目 resets it to None, so text between a title
// and 说明: is reported instead of being filed.
enum class Part { None, Body, Answer };

QString location(const QString &path, int line)
{
    return QFileInfo(path).fileName() + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ");
}
}

CategoryFile readCategoryFile(const QString &path, QStringList *problems)
{
    CategoryFile file;
    file.path = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problems->append(location(path, 0) + QStringLiteral("cannot be read"));
        return file;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    Part part = Part::None;
    Article *current = nullptr;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        auto valueOf = [&line](const char *key) { return line.mid(QString::fromUtf8(key).size()).trimmed(); };
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        if (line.startsWith(QStringLiteral("分类:"))) {
            // 分类 is accepted anywhere, even before the first title; a later one overwrites an
            // earlier one.
            file.category = valueOf("分类:");
        } else if (line.startsWith(QStringLiteral("题目:"))) {
            file.articles.append(Article{});
            // The pointer is taken again after every append, since appending to the list may move
            // its elements.
            current = &file.articles.last();
            current->title = valueOf("题目:");
            current->line = n + 1;
            part = Part::None;
        } else if (!current) {
            problems->append(location(path, n + 1) + QStringLiteral("text before the first 题目"));
        } else if (line.startsWith(QStringLiteral("图形:"))) {
            current->figure = valueOf("图形:");
        } else if (line.startsWith(QStringLiteral("图:"))) {
            current->drawing = valueOf("图:");
        } else if (line == QStringLiteral("说明:")) {
            part = Part::Body;
        } else if (line == QStringLiteral("备注:")) {
            part = Part::Answer;
        } else if (part == Part::Body) {
            current->paragraphs << line;
        } else if (part == Part::Answer) {
            current->answer << line;
        } else {
            problems->append(location(path, n + 1) + QStringLiteral("unexpected line: ") + line.left(20));
        }
    }
    return file;
}

QList<CategoryFile> readFolder(const QString &folder, QStringList *problems)
{
    QList<CategoryFile> files;
    const QDir dir(folder);
    // Only plain files ending in .txt, sorted by name; the problems of all files collect in the
    // one list.
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        files << readCategoryFile(dir.filePath(name), problems);
    return files;
}

QString bodyHtml(const Article &article)
{
    // Example: paragraphs 甲 and 乙 give 甲, then <br>, CR LF and eight &nbsp;, then 乙. The first
    // paragraph gets no indent here.
    return article.paragraphs.join(QStringLiteral("<br>\r\n&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"));
}

QString answerText(const Article &article)
{
    return article.answer.join(QStringLiteral("\r\n"));
}

int readableCharacters(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&[#a-zA-Z0-9]+;"));
    // Tags go first. &nbsp; then becomes a space that the count skips, and any other entity
    // becomes one placeholder character. Example: a<b>b</b>&amp;&nbsp;c becomes ab_ c, which
    // counts 4.
    QString text = html;
    text.remove(tag);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(entity, QStringLiteral("_"));
    int count = 0;
    for (const QChar c : std::as_const(text))
        if (!c.isSpace())
            ++count;
    return count;
}

QStringList check(const CategoryFile &file)
{
    QStringList faults;
    const QString where = QFileInfo(file.path).fileName() + QStringLiteral(": ");
    if (Schema::knowledgeTableFor(file.category).isEmpty())
        faults << where + QStringLiteral("unknown category '") + file.category + QLatin1Char('\'');
    if (file.articles.size() != 20)
        faults << where + QStringLiteral("%1 articles, not 20").arg(file.articles.size());
    // Only these tags may appear: the article sits inside one styled span of one paragraph.
    static const QRegularExpression badTag(QStringLiteral("<(?!/?(b|i|u|sup|sub|br)\\b)[^>]*>?"));
    // A & that does not start an entity is a fault. In badTag the closing > is optional, so a lone
    // < is caught as well.
    static const QRegularExpression looseAmp(QStringLiteral("&(?![#a-zA-Z0-9]+;)"));
    QSet<QString> titles;
    for (const Article &a : file.articles) {
        const QString at = location(file.path, a.line) + a.title + QStringLiteral(": ");
        if (a.title.isEmpty())
            faults << at + QStringLiteral("no title");
        // Every repeat after the first is reported, empty titles included.
        if (titles.contains(a.title))
            faults << at + QStringLiteral("title twice");
        titles.insert(a.title);
        const QString body = bodyHtml(a);
        // The count is taken on the joined body, so the &nbsp; indents between paragraphs add
        // nothing.
        const int chars = readableCharacters(body);
        if (chars < 300 || chars > 900)
            faults << at + QStringLiteral("%1 characters, not 300 to 900").arg(chars);
        if (body.contains(badTag) || body.contains(looseAmp))
            faults << at + QStringLiteral("mark-up other than <b> <i> <u> <sup> <sub> <br>, or a bare < or &");
        if (file.category == QStringLiteral("数学趣题") && a.answer.isEmpty())
            faults << at + QStringLiteral("no worked answer (备注)");
        // knows draws the whole picture to decide, so this costs one rendering per recipe.
        if (!a.drawing.isEmpty() && !pictures::knows(a.drawing))
            faults << at + QStringLiteral("unknown drawing '") + a.drawing + QLatin1Char('\'');
    }
    return faults;
}

}
