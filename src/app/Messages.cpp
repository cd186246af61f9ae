#include "Messages.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
class BoxSink : public Messages::Sink
{
public:
    Messages::Answer show(QWidget *owner, const Messages::Shown &m) override
    {
        QMessageBox box(owner);
        box.setWindowTitle(m.title);
        box.setText(m.text);
        switch (m.icon) {
        case Messages::Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Messages::Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Messages::Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Messages::Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Messages::Icon::None: break;
        }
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
        if (QAbstractButton *ok = box.button(QMessageBox::Ok); ok && m.buttons == Messages::Buttons::Ok)
            ok->setText(QStringLiteral("确定"));
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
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
    static BoxSink sink;
    return sink;
}

Messages::Sink *&currentSink()
{
    static Messages::Sink *sink = nullptr;
    return sink;
}
}

Messages::Answer Messages::show(QWidget *owner, const Shown &message)
{
    Sink *sink = currentSink();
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
    return show(owner, {icon, title, text, buttons});
}

Messages::Sink *Messages::install(Sink *sink)
{
    Sink *previous = currentSink();
    currentSink() = sink;
    return previous;
}

Messages::Answer RecordingMessages::show(QWidget *, const Messages::Shown &message)
{
    shown.append(message);
    if (message.buttons == Messages::Buttons::Ok)
        return Messages::Answer::Ok;
    if (!answers.isEmpty())
        return answers.takeFirst();
    return defaultAnswer;
}
