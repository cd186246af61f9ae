#pragma once

#include <QList>
#include <QString>

class QWidget;

// Every message box of the program goes through here. The default sink shows a QMessageBox;
// tests install a RecordingMessages that keeps what was shown and answers from a script.
class Messages
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    struct Shown
    {
        Icon icon = Icon::None;
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
    };

    class Sink
    {
    public:
        virtual ~Sink() = default;
        virtual Answer show(QWidget *owner, const Shown &message) = 0;
    };

    static void information(QWidget *owner, const QString &title, const QString &text);
    static void warning(QWidget *owner, const QString &title, const QString &text);
    static void error(QWidget *owner, const QString &title, const QString &text);
    // Asks and returns the answer; Yes/No by default.
    static Answer question(QWidget *owner, const QString &title, const QString &text,
                           Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question);
    static Answer show(QWidget *owner, const Shown &message);

    // Installs a sink and returns the previous one; nullptr restores the message-box sink.
    static Sink *install(Sink *sink);
};

// Keeps every message shown; answers questions from `answers` in order, then with `defaultAnswer`.
class RecordingMessages : public Messages::Sink
{
public:
    Messages::Answer show(QWidget *owner, const Messages::Shown &message) override;

    QList<Messages::Shown> shown;
    QList<Messages::Answer> answers;
    Messages::Answer defaultAnswer = Messages::Answer::Yes;

    int count() const { return shown.size(); }
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QString lastTitle() const { return shown.isEmpty() ? QString() : shown.last().title; }
    void clear() { shown.clear(); }
};
