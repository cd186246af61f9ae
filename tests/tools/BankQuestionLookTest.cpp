/*
 * Renders bank questions in a QuestionPanel and drives its fraction entry the way a pupil would.
 * QuestionWindow hosts a panel in a padded, tinted window; shoot flushes events, grabs the window
 * and, when an environment variable names a folder, saves the image there. questionOf draws facts
 * from a topic generator until one has a picture, renders as a fill-in row and contains a given
 * word, then turns it into a Question. The tests read and click panel members such as
 * m_fractionButton and m_answerBox directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "AnswerMarking.h"
#include "BankComposer.h"
#include "FractionView.h"
#include "QuestionPanel.h"
#include "TopicSupport.h"

using namespace bank;

namespace {

// A question of a topic generator, as the test screen shows it, in a window of `size`. With
// QORIVO_SCREENSHOTS naming a folder the window is written there as <name>.png.
class QuestionWindow
{
public:
    QuestionWindow(QuestionPresentation::Variant variant, QSize size)
    {
        m_window.resize(size);
        m_window.setStyleSheet(QStringLiteral("background: #eaf6ff;"));
        auto *layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(24, 24, 24, 24);
        panel = new QuestionPanel(variant, &m_window);
        layout->addWidget(panel);
        // The answer area is 260 high in windows at least 1000 pixels tall and 190 otherwise: a
        // 1920×1080 window gets 260 and a 1024×768 window gets 190.
        panel->setAnswerAreaHeight(size.height() >= 1000 ? 260 : 190);
        // The window is shown at construction, so later isVisible checks and grabs see a window
        // that has been shown.
        m_window.show();
    }

    void shoot(const QString &name)
    {
        // Pending events are processed first, so layout and painting from showQuestion or from
        // clicks have landed before the grab.
        QCoreApplication::processEvents();
        const QPixmap shot = m_window.grab();
        // The size check runs on every shot, whether or not the image is saved.
        EXPECT_EQ(shot.size(), m_window.size()) << name.toStdString();
        const QString folder = qEnvironmentVariable("QORIVO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            // mkpath also creates missing parent folders; the result of save is not checked.
            QDir().mkpath(folder);
            shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

    // Public so tests can drive the panel directly. The panel is parented to m_window, so the
    // window deletes it.
    QuestionPanel *panel = nullptr;

private:
    // Held by value, so the window, its layout and the panel go away with the QuestionWindow at
    // the end of each loop pass.
    QWidget m_window;
};

// The first fact of `topic` whose picture is set and whose question holds `word`, as a fill-in row.
QuestionPresentation::Question questionOf(const QString &topic, int volume, const QString &section, const QString &word, QImage *picture)
{
    // A fixed seed picks the same fact in every run.
    Random r(20261213);
    const TopicGenerator gen = topicGenerator(topic);
    EXPECT_TRUE(bool(gen)) << topic.toStdString();
    for (int i = 0; i < 50; ++i) {
        // The section is passed as both the second and the third context field.
        const Fact f = gen(r, TopicContext{volume, section, section});
        BankRow row;
        // The fact must carry picture bytes, render as FillIn, and give text holding word. An
        // empty word is contained in any text, so for such callers the first pictured fact that
        // renders wins.
        if (f.picture.isEmpty() || !renderFact(f, FillIn, true, r, row) || !row.text.contains(word))
            continue;
        *picture = QImage::fromData(row.picture = f.picture);
        QuestionPresentation::Question q;
        q.text = row.text;
        q.answer = row.answer;
        q.options = {QString(), QString(), QString(), QString()};
        q.type = FillIn;
        q.points = 10;
        return q;
    }
    // If none of the 50 draws qualifies, a failure is recorded and an empty Question is returned,
    // leaving the caller's picture null.
    ADD_FAILURE() << "no picture question from " << topic.toStdString();
    return {};
}

}

// The charts and cube stacks the upper grades ask about, and the coins, notes, animals and rows of
// cubes of the lower grades, drawn beside their question.
TEST(BankQuestionLook, ChartAndCubeQuestionsShowTheirPictures)
{
    // name serves both as the failure label and as the screenshot file name.
    const struct
    {
        const char *name;
        const char *topic;
        int volume;
        const char16_t *section;
        const char16_t *stemWord;
    } shots[] = {
        {"bank-compound-chart", "compound", 7, u"复式条形统计图", u""},
        {"bank-pie-chart", "pie", 12, u"扇形统计图", u""},
        {"bank-cube-stack", "cubeviews", 10, u"观察物体（三）", u"正方"},
        {"bank-money", "money", 2, u"认识人民币", u"元"},
        {"bank-position-animals", "position", 1, u"位置", u"图中"},
        {"bank-cube-row", "views", 3, u"观察物体", u"积木"},
        {"bank-everyday-view", "views", 3, u"观察物体", u"看到的形状"},
        {"bank-first-angles", "angles", 4, u"认识角", u"角"},
        {"bank-cube-net", "cuboid", 10, u"展开与折叠", u"展开图"},
    };
    for (const auto &s : shots) {
        // A fresh window for each shot, so no earlier question's state carries over.
        QuestionWindow w(QuestionPresentation::Variant::Test, QSize(1024, 768));
        QImage picture;
        const QuestionPresentation::Question q = questionOf(QString::fromLatin1(s.topic), s.volume, QString::fromUtf16(s.section),
                                                                   QString::fromUtf16(s.stemWord), &picture);
        ASSERT_FALSE(picture.isNull()) << s.name;
        // The decoded picture may be at most 700 pixels wide.
        EXPECT_LE(picture.width(), 700) << s.name;
        EXPECT_TRUE(q.text.contains(QString::fromUtf16(s.stemWord))) << s.name << q.text.toStdString();
        w.panel->showQuestion(q, picture, QString());
        EXPECT_TRUE(w.panel->m_pictureLabel->isVisible()) << s.name;
        w.shoot(QString::fromLatin1(s.name));
    }
}

// A fraction answer: the pupil opens 分数, writes 5 over 7 and 填入 puts "5/7" into the box, which
// is marked right; the review shows the answer as a fraction, not as "5÷7".
TEST(BankQuestionLook, AFractionAnswerIsTypedAndShownAsAFraction)
{
    QuestionPresentation::Question q;
    q.text = QStringLiteral("把5米长的彩带平均剪成7段，每段长几分之几米？（　　）米");
    // The stored answer uses the division form, not the slash shown in the box.
    q.answer = QStringLiteral("5÷7");
    q.options = {QString(), QString(), QString(), QString()};
    q.points = 10;
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        QuestionWindow w(QuestionPresentation::Variant::Test, size);
        w.panel->showQuestion(q, QImage(), QString());
        // The panel must treat this answer as a fraction and offer the button that opens the
        // entry.
        ASSERT_TRUE(w.panel->isFractionAnswer());
        ASSERT_TRUE(w.panel->m_fractionButton->isVisible());
        QTest::mouseClick(w.panel->m_fractionButton, Qt::LeftButton);
        ASSERT_TRUE(w.panel->m_fractionPanel->isVisible());
        QTest::keyClicks(w.panel->m_numeratorEdit, QStringLiteral("5"));
        // 填入 without a denominator writes nothing.
        EXPECT_FALSE(w.panel->insertFraction());
        EXPECT_TRUE(w.panel->m_answerBox->toPlainText().isEmpty());
        QTest::keyClicks(w.panel->m_denominatorEdit, QStringLiteral("7"));
        // The suffix keeps the two sizes' screenshots apart: the 1920-wide window adds -1920 and
        // the 1024-wide one adds nothing.
        const QString suffix = size.width() > 1024 ? QStringLiteral("-1920") : QString();
        w.shoot(QStringLiteral("papers-fraction-entry") + suffix);
        QTest::mouseClick(w.panel->m_fractionOkButton, Qt::LeftButton);
        EXPECT_FALSE(w.panel->m_fractionPanel->isVisible());
        // The box shows 5/7, while captureAnswer at the next line returns 5÷7, the same form as
        // q.answer, which is then checked by isAccepted.
        EXPECT_EQ(w.panel->m_answerBox->toPlainText(), QStringLiteral("5/7"));
        const QString captured = w.panel->captureAnswer().value_or(QString());
        EXPECT_EQ(captured, QStringLiteral("5÷7"));
        EXPECT_TRUE(AnswerMarking::isAccepted(captured, q.answer));
        w.shoot(QStringLiteral("papers-fraction-typed") + suffix);
    }

    QuestionWindow review(QuestionPresentation::Variant::Review, QSize(1024, 768));
    review.panel->showReview(q, QImage());
    EXPECT_TRUE(review.panel->m_answerView->isVisible());
    EXPECT_FALSE(review.panel->m_answerBox->isVisible());
    // Exactly one piece reading 5 over 7 means the review draws the answer as a single fraction.
    const QList<FractionView::Piece> pieces = FractionView::pieces(review.panel->m_answerView->text());
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_EQ(pieces[0].numerator, QStringLiteral("5"));
    EXPECT_EQ(pieces[0].denominator, QStringLiteral("7"));
    review.shoot(QStringLiteral("papers-fraction-review"));

    // A mixed number from the entry: 3 and 1 over 2.
    QuestionWindow mixed(QuestionPresentation::Variant::Test, QSize(1024, 768));
    // q is reused here with its answer changed to 7÷2.
    q.answer = QStringLiteral("7÷2");
    mixed.panel->showQuestion(q, QImage(), QString());
    // The entry is opened directly with true, and its fields are filled with setText instead of
    // keystrokes.
    mixed.panel->showFractionEntry(true);
    mixed.panel->m_wholeEdit->setText(QStringLiteral("3"));
    mixed.panel->m_numeratorEdit->setText(QStringLiteral("1"));
    mixed.panel->m_denominatorEdit->setText(QStringLiteral("2"));
    ASSERT_TRUE(mixed.panel->insertFraction());
    // Whole part, numerator and denominator 3, 1 and 2 are captured as 3又1÷2.
    EXPECT_EQ(mixed.panel->captureAnswer().value_or(QString()), QStringLiteral("3又1÷2"));
    // The third argument holds 3.5 and 3又1÷2 on separate lines.
    EXPECT_TRUE(AnswerMarking::isAccepted(QStringLiteral("3又1÷2"), q.answer, QStringLiteral("3.5\n3又1÷2")));
}
