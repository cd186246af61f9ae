/*
 * Shows the program's message boxes through a replaceable sink. Messages::show passes each message
 * to the installed sink, or to BoxSink when none is installed. BoxSink builds a styled QMessageBox
 * with a drawn mascot and Chinese button texts, then maps the clicked button back to an Answer.
 * information, warning and error always use a single OK button, and install swaps the sink and
 * returns the previous one. RecordingMessages records each message and answers from a queue
 * instead of showing anything.
 */
#include "Messages.h"

#include <QAbstractButton>
#include <QIcon>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QTranslator>

namespace {
// Qt's own dialogs (file dialogs, standard buttons) speak Chinese like the rest of the program.
void loadQtTranslations()
{
    // The translator is parented to the application so it lives as long as the application. It is
    // deleted at once when the Chinese qtbase file is not found.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
// Registered to run when the QCoreApplication is constructed, so no caller has to remember to load
// the translations.
Q_COREAPP_STARTUP_FUNCTION(loadQtTranslations)

// Our mascot, a round smiling sun, holding a badge that says what kind of message this is.
QPixmap mascot(Messages::Icon icon)
{
    // The picture is drawn at twice the resolution and marked with ratio 2, so the 96 x 96 logical
    // picture stays sharp on high-density screens.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(96, 96) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Face.
    p.setPen(QPen(QColor(0xf0, 0x9a, 0x2a), 3));
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    p.drawEllipse(QRectF(6, 10, 70, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2d, 0x3a, 0x4a));
    p.drawEllipse(QRectF(26, 33, 7, 9));
    p.drawEllipse(QRectF(49, 33, 7, 9));
    p.setBrush(QColor(0xff, 0x9e, 0x9e));
    p.drawEllipse(QRectF(16, 48, 11, 7));
    p.drawEllipse(QRectF(55, 48, 11, 7));
    p.setPen(QPen(QColor(0x2d, 0x3a, 0x4a), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Warning and Error get an arc from 20 to 160 degrees, the upper half, which turns down. The
    // other icons get an arc from 200 to 340 degrees, which curves up. Qt measures these angles in
    // sixteenths of a degree.
    if (icon == Messages::Icon::Warning || icon == Messages::Icon::Error)
        p.drawArc(QRectF(30, 52, 22, 12), 20 * 16, 140 * 16); // a worried little mouth
    else
        p.drawArc(QRectF(27, 44, 28, 20), 200 * 16, 140 * 16); // a smile
    // Badge.
    QColor badge;
    QString mark;
    switch (icon) {
    case Messages::Icon::Information: badge = QColor(0x3d, 0x9b, 0xff); mark = QStringLiteral("i"); break;
    case Messages::Icon::Question: badge = QColor(0x4c, 0xaf, 0x50); mark = QStringLiteral("?"); break;
    case Messages::Icon::Warning: badge = QColor(0xff, 0x98, 0x1f); mark = QStringLiteral("!"); break;
    case Messages::Icon::Error: badge = QColor(0xe8, 0x5a, 0x5a); mark = QStringLiteral("!"); break;
    // None leaves the badge colour invalid, so no badge is drawn.
    case Messages::Icon::None: break;
    }
    if (badge.isValid()) {
        const QRectF circle(54, 54, 38, 38);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(badge);
        p.drawEllipse(circle);
        QFont font = p.font();
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(circle, Qt::AlignCenter, mark);
    }
    return pixmap;
}

// The message box of the program: large type, our colours, the mascot in place of the system icon.
const QString boxStyle = QStringLiteral(
    "QMessageBox { background: #fffaf0; }"
    "QMessageBox QLabel { color: #2d3a4a; font-size: 20px; }"
    "QMessageBox QPushButton { font-size: 20px; font-weight: bold; color: white; background: #3d9bff;"
    " border: none; border-radius: 12px; min-width: 110px; min-height: 48px; padding: 0 18px; }"
    "QMessageBox QPushButton:hover { background: #ffa63d; }"
    "QMessageBox QPushButton:focus { border: 3px solid #ffd23f; }"
    "QMessageBox QPushButton[secondary=\"true\"] { background: #8fa3b8; }"
    "QMessageBox QPushButton[secondary=\"true\"]:hover { background: #ffa63d; }");
class BoxSink : public Messages::Sink
{
public:
    Messages::Answer show(QWidget *owner, const Messages::Shown &m) override
    {
        QMessageBox box(owner);
        box.setWindowTitle(m.title);
        // Texts keep their "\r" line breaks.
        QString text = m.text;
        // CRLF is converted first and single CR second, so a CRLF pair becomes one line break
        // rather than two.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Plain text format means markup-like characters in a message are shown as typed.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setStyleSheet(boxStyle);
        box.setIconPixmap(mascot(m.icon));
        switch (m.buttons) {
        case Messages::Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Messages::Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
            break;
        case Messages::Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
            box.button(QMessageBox::No)->setText(QStringLiteral("否"));
            break;
        case Messages::Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
            box.button(QMessageBox::No)->setText(QStringLiteral("否"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
            break;
        }
        // The single OK button gets its Chinese text here; the multi-button cases set their texts
        // above.
        if (QAbstractButton *ok = box.button(QMessageBox::Ok); ok && m.buttons == Messages::Buttons::Ok)
            ok->setText(QStringLiteral("确定"));
        for (QAbstractButton *button : box.buttons()) {
            const QMessageBox::ButtonRole role = box.buttonRole(button);
            // Reject and No buttons get the secondary property, which the style sheet paints
            // grey-blue. In YesNoCancel, for example, both No and Cancel get it.
            button->setProperty("secondary", role == QMessageBox::RejectRole || role == QMessageBox::NoRole);
            button->setCursor(Qt::PointingHandCursor);
            // The style's small stock icons look foreign on our coloured buttons.
            button->setIcon(QIcon());
        }
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        // Yes, No and Cancel map directly. Any other result, such as Ok, becomes Ok for the OK
        // layouts unless Cancel was the clicked button, and Cancel for the Yes/No layouts.
        switch (box.exec()) {
        case QMessageBox::Yes: return Messages::Answer::Yes;
        case QMessageBox::No: return Messages::Answer::No;
        case QMessageBox::Cancel: return Messages::Answer::Cancel;
        default: return m.buttons == Messages::Buttons::Ok || m.buttons == Messages::Buttons::OkCancel
                ? (box.clickedButton() == box.button(QMessageBox::Cancel) ? Messages::Answer::Cancel
                                                                           : Messages::Answer::Ok)
                : Messages::Answer::Cancel;
        }
    }
};

BoxSink &boxSink()
{
    // One BoxSink serves the whole run and is made on first use.
    static BoxSink sink;
    return sink;
}

Messages::Sink *&currentSink()
{
    // A null pointer means BoxSink is used. The pointer is returned by reference so install can
    // replace it.
    static Messages::Sink *sink = nullptr;
    return sink;
}
}

Messages::Answer Messages::show(QWidget *owner, const Shown &message)
{
    Sink *sink = currentSink();
    // Each call reads the current sink, so an install takes effect from the next message on.
    return (sink ? *sink : static_cast<Sink &>(boxSink())).show(owner, message);
}

void Messages::information(QWidget *owner, const QString &title, const QString &text)
{
    show(owner, {Icon::Information, title, text, Buttons::Ok});
}

void Messages::warning(QWidget *owner, const QString &title, const QString &text)
{
    show(owner, {Icon::Warning, title, text, Buttons::Ok});
}

void Messages::error(QWidget *owner, const QString &title, const QString &text)
{
    show(owner, {Icon::Error, title, text, Buttons::Ok});
}

Messages::Answer Messages::question(QWidget *owner, const QString &title, const QString &text,
                                    Buttons buttons, Icon icon)
{
    // Unlike the other helpers, question lets the caller choose the buttons and icon, and it
    // returns the answer.
    return show(owner, {icon, title, text, buttons});
}

Messages::Sink *Messages::install(Sink *sink)
{
    // Returning the previous sink lets a caller restore it afterwards. Installing null returns to
    // the message box.
    Sink *previous = currentSink();
    currentSink() = sink;
    return previous;
}

Messages::Answer RecordingMessages::show(QWidget *, const Messages::Shown &message)
{
    shown.append(message);
    // A message with only an OK button answers Ok without using the queue. Other messages take the
    // next queued answer, or defaultAnswer once the queue is empty.
    if (message.buttons == Messages::Buttons::Ok)
        return Messages::Answer::Ok;
    if (!answers.isEmpty())
        return answers.takeFirst();
    return defaultAnswer;
}
