#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "AppPaths.h"

namespace {
class AudioBackend : public SoundPlayer::Backend
{
public:
    ~AudioBackend() override { delete m_effect.data(); }

    void play(const QString &, const QString &absolutePath) override
    {
        if (m_effect) {
            m_effect->stop();
            delete m_effect;
        }
        if (!QFileInfo::exists(absolutePath))
            return;
        // A fresh effect each time: the previous one is stopped and freed, as the old player did.
        // The application owns it, so it ends with the application and never in a static
        // destructor after Qt's own sample cache is gone.
        m_effect = new QSoundEffect(QCoreApplication::instance());
        m_effect->setSource(QUrl::fromLocalFile(absolutePath));
        m_effect->setVolume(0.8f);
        m_effect->play();
    }

private:
    QPointer<QSoundEffect> m_effect;
};

SoundPlayer::Backend *&current()
{
    static SoundPlayer::Backend *backend = nullptr;
    return backend;
}

// The audio backend holds Qt Multimedia objects: it is created inside the application's lifetime
// and freed while the application object is being destroyed, before the multimedia library's own
// globals go (a static destructor would free the effect after them and corrupt the heap).
AudioBackend *&audio()
{
    static AudioBackend *backend = nullptr;
    return backend;
}

void freeAudio()
{
    delete audio();
    audio() = nullptr;
}
}

void SoundPlayer::play(const QString &name)
{
    try {
        const QString path = AppPaths::dataFile(QStringLiteral("bgsnd/") + name);
        if (Backend *b = current()) {
            b->play(name, path);
            return;
        }
        if (!QCoreApplication::instance())
            return;
        if (!audio()) {
            audio() = new AudioBackend;
            qAddPostRoutine(freeAudio);
        }
        audio()->play(name, path);
    } catch (...) {
        // Sound is never worth a failure.
    }
}

void SoundPlayer::shutdown()
{
    if (audio()) {
        qRemovePostRoutine(freeAudio);
        freeAudio();
    }
}

SoundPlayer::Backend *SoundPlayer::install(Backend *backend)
{
    Backend *previous = current();
    current() = backend;
    return previous;
}

void RecordingSound::play(const QString &name, const QString &)
{
    played.append(name);
}
