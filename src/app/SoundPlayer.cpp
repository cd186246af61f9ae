#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "AppPaths.h"

#ifndef QORIVO_SOUND_INSTALL_DIR
#define QORIVO_SOUND_INSTALL_DIR "../lib/qorivo"
#endif

namespace {
struct LibraryState
{
    bool tried = false;
    CreateSoundBackend entry = nullptr;
    QStringList paths;  // empty: the usual places
};

LibraryState &libraryState()
{
    static LibraryState state;
    return state;
}

// The entry point of the sound library, looked up once; null when it cannot be loaded.
CreateSoundBackend backendEntry()
{
    LibraryState &state = libraryState();
    if (state.tried)
        return state.entry;
    state.tried = true;
    for (const QString &path : SoundPlayer::librarySearchPaths()) {
        if (!QFileInfo(path).isFile())
            continue;
        // The library stays loaded for the rest of the run: the effect it made may still play.
        QLibrary library(path);
        if (!library.load()) {
            qWarning("SoundPlayer: %s", qPrintable(library.errorString()));
            continue;
        }
        state.entry = reinterpret_cast<CreateSoundBackend>(library.resolve(kSoundBackendEntry));
        if (state.entry)
            break;
        qWarning("SoundPlayer: %s", qPrintable(library.errorString()));
    }
    return state.entry;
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
            const CreateSoundBackend create = backendEntry();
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
    if (!libraryState().paths.isEmpty())
        return libraryState().paths;
    const QString name = QString::fromLatin1(kSoundLibraryName);
    const QString program = AppPaths::programDir();
    return {program + QLatin1Char('/') + name,
            QDir::cleanPath(program + QStringLiteral("/" QORIVO_SOUND_INSTALL_DIR "/") + name)};
}

void SoundPlayer::setLibrarySearchPaths(const QStringList &paths)
{
    // A library loaded already stays loaded; only the next lookup uses the new places.
    libraryState() = LibraryState{false, nullptr, paths};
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
