#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLockFile;
class QSocketNotifier;

// One copy of the program per pupil's database. The first copy holds a lock file and listens on a
// local socket; a later copy finds the lock taken, knocks on the socket (the first copy then brings
// its window forward) and leaves. The socket is a plain Unix-domain socket watched by the event
// loop: the start-up program needs no network module before its splash shows.
//
//     SingleInstance single(SingleInstance::keyFor(AppPaths::selfDir()));
//     if (!single.start()) return 0;      // another copy runs and was asked to show itself
//     connect(&single, &SingleInstance::activationRequested, ...);
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // A key of this user and this folder: "qorivo-<uid>-<hash of the folder>".
    static QString keyFor(const QString &folder);

    // True when this is the only copy (it now holds the lock and listens); false when another
    // copy holds it, after asking that copy to come forward.
    bool start();
    bool isPrimary() const { return m_primary; }

signals:
    // Another copy was started: show the window.
    void activationRequested();

private:
    bool knock();
    bool listen();
    void acceptAll();
    QByteArray socketPath() const;

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_primary = false;
};
