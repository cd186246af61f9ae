#include "SoundPlayer.h"

#include <QCoreApplication>

#include "AppPaths.h"
#include "LibraryEntry.h"

#ifndef QORIVO_SOUND_INSTALL_DIR
#define QORIVO_SOUND_INSTALL_DIR "../lib/qorivo"
#endif

namespace {
LibraryEntry &library()
{
    static LibraryEntry entry(kSoundBackendEntry, "SoundPlayer");
    return entry;
}

SoundPlayer::Backend *&current()
{
    static SoundPlayer::Backend *backend = nullptr;
    return backend;
}

// The audio backend holds Qt Multimedia objects: it is created inside the application's lifetime
// and freed while the application object is being destroyed, before the multimedia library's own
// globals go (a static destructor would free the effect after them and corrupt the heap).
SoundPlayer::Backend *&audio()
{
    static SoundPlayer::Backend *backend = nullptr;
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
            // No sound library (a damaged installation): nothing plays, nothing else changes.
            const auto create = reinterpret_cast<CreateSoundBackend>(library().resolve(librarySearchPaths()));
            if (!create)
                return;
            audio() = create();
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

QStringList SoundPlayer::librarySearchPaths()
{
    return library().paths(LibraryEntry::usualPaths(kSoundLibraryName, QORIVO_SOUND_INSTALL_DIR));
}

void SoundPlayer::setLibrarySearchPaths(const QStringList &paths)
{
    library().setPaths(paths);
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
