// The sound library: Qt Multimedia behind SoundPlayer (app/SoundPlayer.h), loaded the first time
// an effect plays, so neither the program's start nor qorivo-cli loads the multimedia libraries.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "SoundPlayer.h"

namespace {
class SoundEffectBackend : public SoundPlayer::Backend
{
public:
    ~SoundEffectBackend() override { delete m_effect.data(); }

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
}

extern "C" Q_DECL_EXPORT SoundPlayer::Backend *qorivoCreateSoundBackend1()
{
    return new SoundEffectBackend;
}
