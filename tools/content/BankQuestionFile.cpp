/*
 * Parses the hand-written question files and turns 图 recipes into pictures. loadQuestionFiles
 * reads each .txt file of a folder and passes its text to parseQuestionFile. That parser walks the
 * lines once, using splitKey to cut each line into key and value, and builds one question at a
 * time in `current`. Its close() step runs finish() on that question before appending it to the
 * file. serves and servesBySection later match the parsed keywords and volume range against a
 * section. finish calls pictureFor, so a faulty picture recipe is caught while the file is parsed.
 */
#include "BankQuestionFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "BankModel.h"
#include "Picture.h"

namespace bank {

// The volume range is checked first. After that, any keyword that is a substring of the section's
// or the unit's name is enough, so a keyword found in a unit's name serves every section of that
// unit.
bool QuestionFile::serves(int volume, const QString &unitName, const QString &sectionName) const
{
    if (volume < fromVolume || volume > toVolume)
        return false;
    for (const QString &k : keywords)
        if (sectionName.contains(k) || unitName.contains(k))
            return true;
    return false;
}

// Uses the same volume check as serves but ignores the unit's name, so a match here is always a
// match on the section itself.
bool QuestionFile::servesBySection(int volume, const QString &sectionName) const
{
    if (volume < fromVolume || volume > toVolume)
        return false;
    for (const QString &k : keywords) {
        // A keyword in 「」 is a whole section name ("教室", not "教室有多长").
        if (k.startsWith(QStringLiteral("「")) && k.endsWith(QStringLiteral("」"))) {
            // mid(1, size - 2) drops the two brackets: 「教室」 gives 教室, which must equal the whole
            // name.
            if (sectionName == k.mid(1, k.size() - 2))
                return true;
        } else if (sectionName.contains(k)) {
            return true;
        }
    }
    return false;
}

namespace {

// Only the first eight characters are searched, so a key has at most seven characters. The value
// keeps any later colons, as in "图: 钟 3:30". A colon at position 0, or none in reach, returns
// false. Example: "答案：B" gives key 答案 and value B.
bool splitKey(const QString &line, QString &key, QString &value)
{
    // Keys end at the first ASCII or full-width colon.
    qsizetype at = -1;
    for (qsizetype i = 0; i < line.size() && i < 8; ++i) {
        if (line.at(i) == u':' || line.at(i) == u'：') {
            at = i;
            break;
        }
    }
    if (at <= 0)
        return false;
    key = line.left(at).trimmed();
    value = line.mid(at + 1).trimmed();
    return true;
}

// Checks a completed question. fail prefixes the line where the question started, so every error
// points at its 填空/选择/判断 line rather than at the faulty line.
bool finish(HandQuestion &q, QString *error)
{
    auto fail = [&](const QString &what) {
        if (error)
            *error = QString::number(q.line) + QStringLiteral(": ") + what;
        return false;
    };
    if (q.text.isEmpty())
        return fail(QStringLiteral("empty question text"));
    if (q.answer.isEmpty())
        return fail(QStringLiteral("question without 答案"));
    if (q.type == Choice) {
        if (q.options.size() < 2 || q.options.size() > 4)
            return fail(QStringLiteral("a choice needs 2 to 4 options"));
        // With options A..C, answer "B" gives index 1 and passes, and "D" gives 3 and fails. "AB"
        // fails because the answer must be exactly one character.
        const int index = q.answer.size() == 1 ? q.answer.at(0).unicode() - u'A' : -1;
        if (index < 0 || index >= q.options.size())
            return fail(QStringLiteral("choice answer outside its options"));
    } else if (q.type == TrueFalse) {
        if (q.answer != QStringLiteral("√") && q.answer != QStringLiteral("×"))
            return fail(QStringLiteral("true/false answer must be √ or ×"));
    } else if (!q.options.isEmpty()) {
        return fail(QStringLiteral("options on a question that is not a choice"));
    }
    // The level range is checked here rather than at the 难度 line, so the default level of 2 passes
    // through the same check.
    if (q.level < 1 || q.level > 5)
        return fail(QStringLiteral("难度 must be 1..5"));
    // The recipe is rendered once only to prove that pictureFor understands it; the bytes are
    // thrown away.
    if (!q.picture.isEmpty() && pictureFor(q.picture).isEmpty())
        return fail(QStringLiteral("picture not understood: ") + q.picture);
    return true;
}

}

// Questions are appended straight into `file`, so after a failure it already holds the questions
// closed before the faulty line. loadQuestionFiles passes a fresh QuestionFile for each file and
// drops it on failure.
bool parseQuestionFile(const QString &text, QuestionFile &file, QString *error)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    HandQuestion current;
    bool open = false;
    auto fail = [&](int line, const QString &what) {
        if (error)
            *error = QString::number(line) + QStringLiteral(": ") + what;
        return false;
    };
    // Ends the open question, if there is one: it validates the question, appends it and resets
    // `current` so that no field carries into the next question. It runs on a blank line, on a new
    // question line and after the last line.
    auto close = [&]() {
        if (!open)
            return true;
        open = false;
        if (!finish(current, error))
            return false;
        file.questions << current;
        current = HandQuestion();
        return true;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const int number = i + 1;
        // A comment line is skipped without closing the open question, so a # line may sit among a
        // question's lines.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.isEmpty()) {
            if (!close())
                return false;
            continue;
        }
        QString key, value;
        if (!splitKey(line, key, value))
            return fail(number, QStringLiteral("expected 'key: value'"));
        // 关键词 and 册 are accepted anywhere, even inside an open question, and a later line of the
        // same key replaces the earlier one.
        if (key == QStringLiteral("关键词")) {
            // Keywords are separated by commas only: section names themselves hold "、".
            file.keywords = value.split(QRegularExpression(QStringLiteral("[,，]")), Qt::SkipEmptyParts);
            for (QString &k : file.keywords)
                k = k.trimmed();
        } else if (key == QStringLiteral("册")) {
            // "1-2" gives volumes 1 to 2, and "5" gives 5 to 5. Both ends must parse, and the
            // range must stay within 1..12 with from ≤ to, so "3-1", "0" and "1-13" all fail.
            const QStringList range = value.split(QLatin1Char('-'));
            bool ok1 = false, ok2 = false;
            file.fromVolume = range.value(0).trimmed().toInt(&ok1);
            file.toVolume = range.size() > 1 ? range.value(1).trimmed().toInt(&ok2) : file.fromVolume;
            if (!ok1 || (range.size() > 1 && !ok2) || file.fromVolume < 1 || file.toVolume > 12 || file.fromVolume > file.toVolume)
                return fail(number, QStringLiteral("册 must be a volume 1..12 or a range such as 1-2"));
        } else if (key == QStringLiteral("填空") || key == QStringLiteral("选择") || key == QStringLiteral("判断")) {
            // A new question line closes the previous question first, so questions do not strictly
            // need a blank line between them.
            if (!close())
                return false;
            open = true;
            current.type = key == QStringLiteral("填空") ? FillIn : (key == QStringLiteral("选择") ? Choice : TrueFalse);
            current.text = value;
            current.line = number;
        } else if (!open) {
            return fail(number, QStringLiteral("'") + key + QStringLiteral("' outside a question"));
        } else if (key.size() == 1 && key.at(0) >= u'A' && key.at(0) <= u'D') {
            // An option letter's offset from A must equal the number of options so far. So options
            // come in order with none skipped or repeated: C after only A fails.
            if (key.at(0).unicode() - u'A' != current.options.size())
                return fail(number, QStringLiteral("options must come in order A, B, C, D"));
            current.options << value;
        } else if (key == QStringLiteral("答案")) {
            current.answer = value;
        } else if (key == QStringLiteral("也对")) {
            // Forms are split only at the full-width bar ｜. Each form is trimmed and empty pieces
            // are dropped, and several 也对 lines add up.
            for (const QString &form : value.split(QStringLiteral("｜"), Qt::SkipEmptyParts))
                current.alsoRight << form.trimmed();
        } else if (key == QStringLiteral("提示")) {
            current.hint = value;
        } else if (key == QStringLiteral("难度")) {
            bool ok = false;
            // Only the number is parsed here; finish checks that it lies in 1..5.
            current.level = value.toInt(&ok);
            if (!ok)
                return fail(number, QStringLiteral("难度 must be a number"));
        } else if (key == QStringLiteral("图")) {
            current.picture = value;
        } else {
            return fail(number, QStringLiteral("unknown key '") + key + QStringLiteral("'"));
        }
    }
    if (!close())
        return false;
    if (file.keywords.isEmpty())
        return fail(1, QStringLiteral("the file needs a 关键词 line"));
    return true;
}

QList<QuestionFile> loadQuestionFiles(const QString &folder, QStringList *errors)
{
    QList<QuestionFile> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            if (errors)
                *errors << name + QStringLiteral(":0: cannot be read");
            continue;
        }
        QuestionFile file;
        file.fileName = name;
        QString error;
        if (!parseQuestionFile(QString::fromUtf8(f.readAll()), file, &error)) {
            if (errors)
                *errors << name + QLatin1Char(':') + error;
            continue;
        }
        files << file;
    }
    return files;
}

QByteArray pictureFor(const QString &recipe)
{
    // The recipe must be exactly two words separated by ASCII spaces, a kind and an argument. More
    // words, fewer words or an unknown kind give an empty result.
    const QStringList parts = recipe.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return {};
    const QString kind = parts[0], arg = parts[1];
    if (kind == QStringLiteral("钟")) {
        const QStringList hm = arg.split(QLatin1Char(':'));
        bool ok1 = false, ok2 = false;
        // "3:30" gives h 3 and m 30. For "3", hm has one part, so value(1) is empty, fails toInt
        // and the result is empty.
        const int h = hm.value(0).toInt(&ok1), m = hm.value(1).toInt(&ok2);
        if (hm.size() != 2 || !ok1 || !ok2 || h < 1 || h > 12 || m < 0 || m > 59)
            return {};
        return picture::clock(h, m);
    }
    static const QStringList planes{QStringLiteral("三角形"), QStringLiteral("正方形"), QStringLiteral("长方形"), QStringLiteral("圆"),
                                    QStringLiteral("平行四边形"), QStringLiteral("梯形"), QStringLiteral("五边形"), QStringLiteral("六边形")};
    static const QStringList solids{QStringLiteral("长方体"), QStringLiteral("正方体"), QStringLiteral("圆柱"), QStringLiteral("球"), QStringLiteral("圆锥")};
    // A shape name must be in the list for its kind, so "图形 圆柱" is empty because 圆柱 appears only
    // among the solids.
    if (kind == QStringLiteral("图形") && planes.contains(arg))
        return picture::planeShape(arg);
    if (kind == QStringLiteral("立体") && solids.contains(arg))
        return picture::solid(arg);
    if (kind == QStringLiteral("角")) {
        bool ok = false;
        const int d = arg.toInt(&ok);
        // Only angles of 1 to 179 degrees are drawn.
        if (!ok || d < 1 || d > 179)
            return {};
        return picture::angle(d);
    }
    return {};
}

}
