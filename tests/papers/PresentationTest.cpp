/*
 * Checks the rules that decide how a question is shown, plus one panel behaviour. The rules cover
 * how a question's type and options choose its answer-area kind and option count, how option
 * labels are stripped, and how answer areas, pictures and question areas are sized. They also
 * cover how fill-in blanks are counted and kept from breaking across lines. The free functions are
 * called directly with hand-built inputs. The last test instead builds QuestionPanel widgets and
 * reads their m_ members to check the hint shown for several blanks.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextLayout>

#include "QuestionPanel.h"
#include "QuestionPresentation.h"

using namespace QuestionPresentation;

namespace {

TEST(QuestionPresentation, KindAndOptionCountFollowTypeAndOptions)
{
    struct Case
    {
        const char *name;
        int type;
        QStringList options;
        Kind kind;
        int count;
    } cases[] = {
        {"fill-in", 0, {"", "", "", ""}, Kind::FillIn, 2},
        {"two plain numbers", 1, {"12", "21", "", ""}, Kind::GeneralChoice, 2},
        {"space-only C counts as empty", 1, {"12", "21", " ", "7"}, Kind::GeneralChoice, 2},
        {"three options", 1, {"1", "2", "3", "  "}, Kind::GeneralChoice, 3},
        {"four options", 1, {"1", "2", "3", "4"}, Kind::GeneralChoice, 4},
        {"one fraction bar makes all boxes", 1, {"1", "2", " 1\n──\n 3", ""}, Kind::FractionChoice, 3},
        {"true/false", 2, {"", "", "", ""}, Kind::TrueFalse, 2},
        {"unknown type shows no answer area", 5, {"1", "2", "", ""}, Kind::None, 2},
    };
    // kindOf is given the options after cleanOptions, while optionCount gets them raw. The count
    // never falls below 2, and in the space-only case the '7' in D is not counted once C is blank.
    for (const Case &c : cases) {
        EXPECT_EQ(kindOf(c.type, cleanOptions(c.options)), c.kind) << c.name;
        EXPECT_EQ(optionCount(c.options), c.count) << c.name;
    }
}

TEST(QuestionPresentation, OptionLabelsOfTheirOwnLetterAreRemovedUpToTwenty)
{
    // Copies of the option's own label are removed both before and after the value, so "(A):5(A):"
    // leaves "5".
    EXPECT_EQ(cleanOption(QStringLiteral("(A):5(A):"), 0), QStringLiteral("5"));
    // Only the option's own letter is removed.
    EXPECT_EQ(cleanOption(QStringLiteral("(B):5 (A):"), 1), QStringLiteral("5 (A):"));
    // Twenty-one copies of the label leave exactly one, so no more than twenty are stripped.
    QString many;
    for (int i = 0; i < 21; ++i)
        many += QStringLiteral("(C):");
    EXPECT_EQ(cleanOption(many, 2), QStringLiteral("(C):"));
    EXPECT_EQ(cleanOptions({"(A):1", "(B):2", "(C):3", "(D):4"}), QStringList({"1", "2", "3", "4"}));
}

TEST(QuestionPresentation, AnswerAreaLayouts)
{
    // Every layout below is computed in a 600x240 area. General choices stack full-width rows of
    // 240/count pixels each: 120, 80 or 60 high.
    const QSize area(600, 240);
    struct Case
    {
        const char *name;
        Kind kind;
        int count;
        Variant variant;
        QList<QRect> options;
    } cases[] = {
        {"general 2", Kind::GeneralChoice, 2, Variant::Test, {{0, 0, 600, 120}, {0, 120, 600, 120}}},
        {"general 3", Kind::GeneralChoice, 3, Variant::Test, {{0, 0, 600, 80}, {0, 80, 600, 80}, {0, 160, 600, 80}}},
        {"general 4", Kind::GeneralChoice, 4, Variant::Review,
         {{0, 0, 600, 60}, {0, 60, 600, 60}, {0, 120, 600, 60}, {0, 180, 600, 60}}},
        {"fraction 2", Kind::FractionChoice, 2, Variant::Test, {{100, 48, 200, 144}, {300, 48, 200, 144}}},
        {"fraction 3 on the test screen runs past the edge", Kind::FractionChoice, 3, Variant::Test,
         {{30, 40, 200, 160}, {230, 40, 200, 160}, {430, 40, 200, 160}}},
        {"fraction 3 in a review fits", Kind::FractionChoice, 3, Variant::Review,
         {{75, 40, 150, 160}, {225, 40, 150, 160}, {375, 40, 150, 160}}},
        {"fraction 4 in two rows", Kind::FractionChoice, 4, Variant::Test,
         {{100, 0, 200, 120}, {300, 0, 200, 120}, {100, 120, 200, 120}, {300, 120, 200, 120}}},
    };
    // Fraction boxes are centred. Two 200-wide boxes start at (600-400)/2 = 100 and are 144 high
    // at y = (240-144)/2 = 48. Three 150-wide review boxes start at (600-450)/2 = 75, while three
    // 200-wide test boxes start at 30 and end at 630. Four boxes go in two rows of 120.
    for (const Case &c : cases)
        EXPECT_EQ(layoutAnswerArea(c.kind, c.count, area, c.variant).options, c.options) << c.name;

    // The three test-screen fraction boxes end W/20 beyond the right edge.
    EXPECT_EQ(layoutAnswerArea(Kind::FractionChoice, 3, area, Variant::Test).options.last().right() + 1, 600 + 600 / 20);

    // The extra size is the true/false row's size, centred at (600-200)/2 = 200 across and
    // (240-60)/2 = 90 down; no option boxes are made.
    const AnswerLayout judge = layoutAnswerArea(Kind::TrueFalse, 2, area, Variant::Test, QSize(200, 60));
    EXPECT_EQ(judge.judge, QRect(200, 90, 200, 60));
    EXPECT_TRUE(judge.options.isEmpty());
    // The fill-in box is centred the same way even when it is wider than the area: (600-620)/2 =
    // -10 and (240-180)/2 = 30.
    const AnswerLayout fill = layoutAnswerArea(Kind::FillIn, 2, area, Variant::Test, {}, QSize(620, 180));
    EXPECT_EQ(fill.fillIn, QRect(-10, 30, 620, 180));
    EXPECT_TRUE(layoutAnswerArea(Kind::None, 4, area, Variant::Test).options.isEmpty());
}

TEST(QuestionPresentation, PictureBoxRule)
{
    struct Case
    {
        QSize picture;
        int width;
        bool stretch;
    } cases[] = {
        {{1200, 300}, 700, false},
        {{500, 400}, 502, true},
        {{700, 336}, 700, true},
        {{699, 335}, 701, false},
        {{0, 0}, 0, false},
    };
    // An empty size leaves a null QImage, which must give width 0 and no stretch. The 700x336 and
    // 699x335 cases differ by one pixel each way, yet give opposite stretch flags.
    for (const Case &c : cases) {
        QImage image;
        if (!c.picture.isEmpty()) {
            image = QImage(c.picture, QImage::Format_RGB32);
            image.fill(Qt::white);
        }
        const PictureBox box = pictureBox(image);
        EXPECT_EQ(box.width, c.width) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(box.stretch, c.stretch) << c.picture.width() << "x" << c.picture.height();
    }
}

// In the wide case 994 is twice 497, so the stage is 768 * 2 = 1536 wide and starts (1920-1536)/2
// = 192 in.
TEST(QuestionPresentation, QuestionAreaFollowsTheScaledStage)
{
    // Wide movie: the height decides, the stage is centred horizontally.
    EXPECT_EQ(testQuestionArea(QSize(1920, 994)), QRect((1920 - 994 * 768 / 497) / 2 + 84, 158 + 19, 1100, 682));
    // Tall movie: the width decides, the stage is centred vertically.
    EXPECT_EQ(testQuestionArea(QSize(768, 597)), QRect(42, 50 + 79 + 19, 550, 341));
    // Doubling the review size from 768 wide to 1536 doubles x and width, from 57 to 114 and from
    // 563 to 1126.
    EXPECT_EQ(reviewQuestionArea(QSize(768, 480)), QRect(57, 81 - 17, 563, 377));
    EXPECT_EQ(reviewQuestionArea(QSize(1536, 1000)), QRect(114, 20 + 162 - 17, 1126, 754));
}

}

namespace {
// Where a label of `width` pixels would break `text`: the start of every line after the first.
QList<int> lineStarts(const QString &text, int width)
{
    // The font and size are fixed so every call lays the text out the same way. Only lines
    // starting after offset 0 are recorded, as offsets into the string given, joiners included.
    QTextLayout layout(text, QFont(QStringLiteral("Noto Sans CJK SC"), 20));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);   // as a word-wrapping QLabel lays out
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Giving each line the full width makes the next created line's textStart the place where
        // the wrap fell.
        line.setLineWidth(width);
        if (line.textStart() > 0)
            starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}
}

TEST(QuestionPresentation, BlanksAreCountedAndNeverBrokenApart)
{
    // Blanks are full-width brackets holding full-width spaces, ASCII spaces or nothing. The ASCII
    // "(A):" labels are not blanks.
    const struct { const char *text; int blanks; } counts[] = {
        {"11－7＝（　　）", 1},
        {"钟面上的时间是（　　）时（　　）分。", 2},
        {"34÷6＝（  ）……（）", 2},
        {"(A):3 和 (B):4", 0},
        {"小明有5个苹果。", 0},
    };
    for (const auto &c : counts)
        EXPECT_EQ(blankCount(QString::fromUtf8(c.text)), c.blanks) << c.text;

    const QStringList texts = {
        QStringLiteral("一节课40分钟，下课休息10分钟，从8时开始上课，第二节课（　　）时（　　）分开始。"),
        QStringLiteral("图中铅笔的长度是（　　）厘米，比橡皮长（　　）厘米。"),
    };
    for (const QString &text : texts) {
        // keepBlanksWhole may only add joiners: stripping them must give back the exact text.
        const QString shown = keepBlanksWhole(text);
        EXPECT_EQ(withoutJoiners(shown), text);
        EXPECT_EQ(blankCount(text), 2);
        // The places a line may not start: inside a blank, and at the unit after it.
        QList<int> kept;
        for (auto it = QRegularExpression(QStringLiteral("（　　）(\\p{L}{0,2})")).globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            for (int i = m.capturedStart() + 1; i < m.capturedEnd(); ++i)
                kept << i;
        }
        // Line starts in the shown text are mapped back by stripping joiners from the prefix
        // before the break, so they compare with these offsets into the original.
        ASSERT_FALSE(kept.isEmpty());
        // Narrow and wide labels alike.
        for (int width = 120; width <= 700; width += 7)
            for (int start : lineStarts(shown, width))
                EXPECT_FALSE(kept.contains(int(withoutJoiners(shown.left(start)).size())))
                    << width << " " << qPrintable(withoutJoiners(shown.mid(start)));
    }
}

TEST(QuestionPanel, SeveralBlanksTellHowToSeparateTheAnswers)
{
    // Each variant builds its own panel. The same panel is later reused for a one-blank question.
    for (auto variant : {Variant::Test, Variant::Review}) {
        QuestionPanel panel(variant);
        panel.resize(800, 520);
        panel.setFontSizes(20, 20);
        panel.setAnswerAreaHeight(220);
        Question q;
        q.options = {QString(), QString(), QString(), QString()};
        q.answer = QStringLiteral("5，40");
        q.text = QStringLiteral("钟面上的时间是（　　）时（　　）分。");
        panel.showQuestion(q, QImage(), QString());
        ASSERT_EQ(panel.kind(), Kind::FillIn);
        QLabel *hint = panel.m_blankHint;
        EXPECT_EQ(withoutJoiners(panel.m_questionText->text()), q.text);
        // Review panels never show the hint, even for two blanks.
        if (variant == Variant::Review) {
            EXPECT_FALSE(hint->isVisibleTo(&panel));
            continue;
        }
        EXPECT_TRUE(hint->isVisibleTo(&panel));
        EXPECT_EQ(hint->text(), QStringLiteral("两个空的答案之间用逗号或空格隔开"));
        // Whole, inside the fill-in panel, clear of the box and of the label before it.
        EXPECT_GE(hint->width(), hint->fontMetrics().horizontalAdvance(hint->text()));
        EXPECT_LE(hint->geometry().right(), panel.m_fillInPanel->width());
        EXPECT_FALSE(hint->geometry().intersects(panel.m_answerBox->geometry()));
        EXPECT_GE(hint->x(), panel.m_fillInLabel->x() + panel.m_fillInLabel->fontMetrics().horizontalAdvance(panel.m_fillInLabel->text()));
        EXPECT_FALSE(panel.m_answerBox->placeholderText().isEmpty());

        // Showing a one-blank question on the same panel must hide the hint again and clear the
        // placeholder set for the previous question.
        q.text = QStringLiteral("11－7＝（　　）");
        q.answer = QStringLiteral("4");
        panel.showQuestion(q, QImage(), QString());
        EXPECT_FALSE(hint->isVisibleTo(&panel));
        EXPECT_TRUE(panel.m_answerBox->placeholderText().isEmpty());
    }
}
