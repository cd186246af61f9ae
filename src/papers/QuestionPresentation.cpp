/*
 * Turns a question row into what the screens show, without touching a widget. Question::fromRecord
 * reads the row's fields. cleanOptions strips each option's letter label. optionCount and kindOf
 * then decide how many options there are and which kind the question is, and layoutAnswerArea
 * places that kind's panels in an answer area. pictureBox sizes the picture box, and
 * testQuestionArea and reviewQuestionArea scale a fixed stage into the movie's size through
 * scaleStage. keepBlanksWhole and withoutJoiners rewrite question text around the blanks that
 * blankPattern finds.
 */
#include "QuestionPresentation.h"

#include <QRegularExpression>

#include "AnswerMarking.h"
#include "Dataset.h"

namespace QuestionPresentation {

namespace {
// An option that contains this bar anywhere makes the whole choice question a FractionChoice in
// kindOf.
const QString kFractionBar = QStringLiteral("──");
const char *const kOptionFields[4] = {"题目A", "题目B", "题目C", "题目D"};

// A stage of `stage` units scaled into `movie`, aspect kept, centred: the scale as a ratio
// num/den and the margins on the two axes.
struct StageScale
{
    qint64 num = 1, den = 1;
    int marginX = 0, marginY = 0;
    // The product is taken in 64 bits and then truncated; for example, at num/den = 1024/768, 42
    // units become 56 pixels.
    int operator()(int units) const { return int(units * num / den); }
};

StageScale scaleStage(QSize movie, QSize stage)
{
    StageScale s;
    const qint64 wm = movie.width(), hm = movie.height();
    // Compares the two aspect ratios by cross-multiplying. When the movie is relatively wider than
    // the stage, its height sets the scale and the spare width is split into marginX; otherwise
    // its width sets the scale and marginY takes the rest.
    if (hm * stage.width() < wm * stage.height()) {
        s.num = hm;
        s.den = stage.height();
        s.marginX = int((wm - hm * stage.width() / stage.height()) / 2);
    } else {
        s.num = wm;
        s.den = stage.width();
        s.marginY = int((hm - wm * stage.height() / stage.width()) / 2);
    }
    // Keeps operator() from dividing by zero.
    if (s.den == 0)
        s.den = 1;
    return s;
}
}

Question Question::fromRecord(const Dataset &row)
{
    Question q;
    q.text = row.text(QStringLiteral("题目"));
    // One entry is appended for each of the four fields, so options always has four entries, even
    // when some are empty.
    for (const char *field : kOptionFields)
        q.options.append(row.text(QString::fromUtf8(field)));
    q.answer = row.text(QStringLiteral("解答"));
    q.alternatives = row.text(QStringLiteral("其他解答"));
    q.type = row.integer(QStringLiteral("题目类型"));
    q.points = row.integer(QStringLiteral("题目分数"));
    q.hint = row.text(QStringLiteral("备注"));
    return q;
}

QString cleanOption(const QString &option, int letterIndex)
{
    // For letterIndex 1 the label is "(B):"; ReplaceUpTo20 is called with an empty replacement.
    const QString label = QStringLiteral("(") + QChar(u'A' + letterIndex) + QStringLiteral("):");
    return ReplaceUpTo20(option, label, QString());
}

QStringList cleanOptions(const QStringList &options)
{
    QStringList cleaned;
    // value(i) yields an empty string for a missing entry, so four cleaned options come back even
    // from a shorter list.
    for (int i = 0; i < 4; ++i)
        cleaned.append(cleanOption(options.value(i), i));
    return cleaned;
}

int optionCount(const QStringList &options)
{
    // C is tested first, so an empty C gives 2 even when D holds text.
    if (options.value(2).trimmed().isEmpty())
        return 2;
    if (options.value(3).trimmed().isEmpty())
        return 3;
    return 4;
}

Kind kindOf(int type, const QStringList &cleanedOptions)
{
    // Type 0 is fill-in, 1 is choice, 2 is true/false; any other value is None, which shows no
    // answer area.
    switch (type) {
    case 0:
        return Kind::FillIn;
    case 1:
        for (const QString &o : cleanedOptions)
            if (o.contains(kFractionBar))
                return Kind::FractionChoice;
        return Kind::GeneralChoice;
    case 2:
        return Kind::TrueFalse;
    default:
        return Kind::None;
    }
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::FillIn: return QStringLiteral("填空题");
    case Kind::GeneralChoice: return QStringLiteral("一般选择题");
    case Kind::FractionChoice: return QStringLiteral("分数选择题");
    case Kind::TrueFalse: return QStringLiteral("判断题");
    case Kind::None: break;
    }
    return {};
}

AnswerLayout layoutAnswerArea(Kind kind, int count, QSize area, Variant variant, QSize judgeSize, QSize fillInSize)
{
    AnswerLayout out;
    const int w = area.width(), h = area.height();
    auto centred = [&](QSize size) {
        return QRect((w - size.width()) / 2, (h - size.height()) / 2, size.width(), size.height());
    };
    // Out-of-range counts are clamped to 2..4 before anything is placed.
    count = qBound(2, count, 4);
    switch (kind) {
    case Kind::GeneralChoice: {
        // Rows are stacked at full width. For h = 160 and 3 options, each row is 53 high, at y =
        // 0, 53 and 106, which leaves 1 pixel unused at the bottom.
        const int rowHeight = h / count;
        for (int i = 0; i < count; ++i)
            out.options.append(QRect(0, i * rowHeight, w, rowHeight));
        break;
    }
    case Kind::FractionChoice: {
        QRect a;
        // Every box is a copy of `a` moved by whole box widths. With w = 550 and three options,
        // the test form starts at x = 27 with a width of 183, so the row ends at 576, past the
        // right edge. The review form starts at 68 with a width of 137 and ends at 479.
        if (count == 2)
            a = QRect(w / 6, h / 5, w / 3, 3 * h / 5);
        else if (count == 3 && variant == Variant::Test)
            a = QRect(w / 20, h / 6, w / 3, 2 * h / 3);
        else if (count == 3)
            a = QRect(w / 8, h / 6, w / 4, 2 * h / 3);
        else
            a = QRect(w / 6, 0, w / 3, h / 2);
        if (count == 4) {
            // Four boxes form a 2 x 2 grid, each w/3 by h/2, starting at w/6.
            out.options = {a, a.translated(a.width(), 0), a.translated(0, a.height()),
                           a.translated(a.width(), a.height())};
        } else {
            for (int i = 0; i < count; ++i)
                out.options.append(a.translated(i * a.width(), 0));
        }
        break;
    }
    case Kind::TrueFalse:
        // A panel larger than the area gets negative offsets and overflows on both sides.
        out.judge = centred(judgeSize);
        break;
    case Kind::FillIn:
        out.fillIn = centred(fillInSize);
        break;
    case Kind::None:
        break;
    }
    return out;
}

PictureBox pictureBox(const QImage &picture)
{
    PictureBox box;
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return box;
    // A picture 500 wide gives a box of 502; one 900 wide gives 700.
    box.width = picture.width() >= 700 ? 700 : picture.width() + 2;
    box.stretch = picture.height() >= 336;
    return box;
}

QRect testQuestionArea(QSize movie)
{
    const StageScale s = scaleStage(movie, QSize(768, 497));
    // For a 1024 x 768 movie: the else branch applies with scale 1024/768 and marginY (768 −
    // 662)/2 = 53. The result is x 56, y 53 + 105 + 19 = 177, and size 733 x 454.
    return QRect(s.marginX + s(42), s.marginY + s(79) + 19, s(550), s(341));
}

QRect reviewQuestionArea(QSize movie)
{
    const StageScale s = scaleStage(movie, QSize(768, 480));
    return QRect(s.marginX + s(57), s.marginY + s(81) - 17, s(563), s(377));
}

namespace {
const QChar kJoiner(0x2060);
const QChar kIdeographicSpace(0x3000);
const QChar kFigureSpace(0x2007);
const QChar kNoBreakSpace(0x00A0);

const QRegularExpression &blankPattern()
{
    // Matches an ASCII or full-width opening bracket, then any run of space, ideographic, no-break
    // or figure spaces, then either closing bracket. Mixed pairs and empty brackets count as well.
    // The pattern is built once and kept in a static.
    static const QRegularExpression pattern(QStringLiteral("[（(][ \\x{3000}\\x{00A0}\\x{2007}]*[）)]"));
    return pattern;
}
}

int blankCount(const QString &text)
{
    int n = 0;
    for (auto it = blankPattern().globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

QString keepBlanksWhole(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype at = 0;
    for (auto it = blankPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text between the previous blank and this one is copied unchanged.
        out += QStringView(text).sliced(at, m.capturedStart() - at);
        // The line breaker breaks after an ideographic space even beside a joiner: inside a
        // blank it becomes two figure spaces (about as wide, never broken), a space a no-break
        // space.
        for (QChar c : m.captured()) {
            if (c == kIdeographicSpace)
                out += QString(2, kFigureSpace);
            else if (c == QLatin1Char(' '))
                out += kNoBreakSpace;
            else
                out += c;
        }
        at = m.capturedEnd();
        // A unit of up to two letters after the blank ("分", "厘米", "cm") stays on its line.
        for (int i = 0; i < 2 && at < text.size() && text.at(at).isLetter(); ++i) {
            out += kJoiner;
            out += text.at(at++);
        }
    }
    // The text after the last blank, or all of it when there is no blank.
    out += QStringView(text).sliced(at);
    return out;
}

QString withoutJoiners(QString text)
{
    // Works on the whole text, so any pair of figure spaces or any no-break space outside a blank
    // is converted as well.
    return text.remove(kJoiner).replace(QString(2, kFigureSpace), QString(kIdeographicSpace)).replace(kNoBreakSpace, QLatin1Char(' '));
}

}
