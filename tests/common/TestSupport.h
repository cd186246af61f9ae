#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "Messages.h"
#include "SoundPlayer.h"

namespace testsupport {

// The Data folder the build wrote (movies, sounds, databases).
QString builtDataRoot();

// Maps the program's font names to the installed CJK fonts, as the program does.
void installFonts();

// A temporary program folder with an empty Data/ (and Data/self/) that AppPaths points at while
// the object lives. copyFromBuilt() copies files of the built Data folder into it.
class TempDataRoot
{
public:
    TempDataRoot();
    ~TempDataRoot();
    QString dataRoot() const;            // .../Data
    QString path(const QString &relative) const; // .../Data/<relative>
    bool copyFromBuilt(const QString &relative);
    bool writeFile(const QString &relative, const QByteArray &bytes);

private:
    QTemporaryDir m_dir;
    QString m_previousRoot;
};

// Points the user's data folder ($XDG_DATA_HOME, where ~/.local/share/Qorivo lives) at a
// temporary folder while the object lives.
class ScopedUserData
{
public:
    ScopedUserData();
    ~ScopedUserData();
    QString path(const QString &relative = {}) const;
    bool write(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Installs a RecordingMessages sink (and a recording sound backend) for its lifetime.
class ScopedRecorders
{
public:
    ScopedRecorders();
    ~ScopedRecorders();
    RecordingMessages messages;
    RecordingSound sounds;

private:
    Messages::Sink *m_previousMessages;
    SoundPlayer::Backend *m_previousSound;
};

}
