/*
 * Checks the program's message box through Messages::question. Before each call a BoxAnswer is
 * armed; it polls from the event loop until the modal box is up, notes its title, text, picture,
 * text size and button captions, and then clicks the button with the caption it was given. The
 * first test installs no sink, so the box itself comes up, and it checks the answer returned for
 * each caption. The second test checks the drop-down list style sheet made by Look.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QTimer>

#include "Look.h"
#include "Messages.h"

namespace {

// Presses the button captioned `caption` of the modal message box once it is up, after noting
// what the box looked like.
struct BoxAnswer
{
    QString caption;
    QString title, text;
    QStringList buttons;
    bool hadPicture = false;
    int textPixels = 0;

    // This must run before the blocking question() call, because the zero-delay timer only fires
    // once the modal box's event loop is running.
    void arm()
    {
        QTimer::singleShot(0, [this] { poll(); });
    }

    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // There is no modal box yet, so it tries again 10 ms later until one is up.
            QTimer::singleShot(10, [this] { poll(); });
            return;
        }
        title = box->windowTitle();
        text = box->text();
        hadPicture = !box->iconPixmap().isNull();
        // The label that shows the message is found by matching its text, and its font's pixel
        // size feeds the 20-pixel check below.
        for (QLabel *label : box->findChildren<QLabel *>())
            if (label->text() == box->text())
                textPixels = QFontInfo(label->font()).pixelSize();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        // Every caption is noted before any button is clicked, since clicking closes the box. If
        // no caption matches, nothing is clicked.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == caption) {
                b->click();
                return;
            }
    }
};

}  // namespace

TEST(MessageBox, ShowsTheTextInLargeTypeWithOurPictureAndAnswersByCaption)
{
    // Installing no sink makes question() show a real box. The previous sink is put back at the
    // end.
    Messages::Sink *previous = Messages::install(nullptr);
    struct Case { Messages::Buttons buttons; QString press; Messages::Answer expected; QStringList captions; };
    const Case cases[] = {
        {Messages::Buttons::Ok, QStringLiteral("确定"), Messages::Answer::Ok, {QStringLiteral("确定")}},
        {Messages::Buttons::OkCancel, QStringLiteral("取消"), Messages::Answer::Cancel,
         {QStringLiteral("确定"), QStringLiteral("取消")}},
        {Messages::Buttons::YesNo, QStringLiteral("是"), Messages::Answer::Yes, {QStringLiteral("是"), QStringLiteral("否")}},
        {Messages::Buttons::YesNo, QStringLiteral("否"), Messages::Answer::No, {QStringLiteral("是"), QStringLiteral("否")}},
    };
    for (const Case &c : cases) {
        BoxAnswer answer;
        answer.caption = c.press;
        answer.arm();
        const Messages::Answer got = Messages::question(nullptr, QStringLiteral("清空测试？"),
                                                        QStringLiteral("第一行\r\r第二行"), c.buttons,
                                                        Messages::Icon::Information);
        EXPECT_EQ(got, c.expected) << c.press.toStdString();
        EXPECT_EQ(answer.title, QStringLiteral("清空测试？"));
        // "\r" breaks the line as it did in the text the program was given.
        EXPECT_EQ(answer.text, QStringLiteral("第一行\n\n第二行"));
        EXPECT_TRUE(answer.hadPicture);
        EXPECT_GE(answer.textPixels, 20);
        // Both lists are sorted before they are compared, so the order in which the box lays out
        // its buttons does not matter.
        QStringList sorted = answer.buttons, expected = c.captions;
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected);
    }
    Messages::install(previous);
}

TEST(MessageBox, DropDownListsShowAnArrowAndTheirCurrentRow)
{
    // 18 is the font size asked for. With 0, as below, no font-size rule is written at all.
    const QString style = Look::comboStyle(18);
    EXPECT_TRUE(style.contains(QStringLiteral("selection-background-color")));
    EXPECT_TRUE(style.contains(QStringLiteral("font-size: 18px")));
    // The arrow picture is built into the program.
    EXPECT_FALSE(QPixmap(QStringLiteral(":/look/arrow-down.png")).isNull());
    EXPECT_FALSE(Look::comboStyle(0).contains(QStringLiteral("font-size")));
}
