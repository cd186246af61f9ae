#pragma once

#include <QString>
#include <QStringList>

// Plays one short effect at a time from Data/bgsnd/. A new effect stops the previous one.
// Never throws, never blocks; a missing file or a machine without sound plays nothing.
class SoundPlayer
{
public:
    // `name` is the path under Data/bgsnd/, e.g. "right.WAV".
    static void play(const QString &name);
    // Stops and frees the audio objects; the program calls it before its application object ends
    // (and the application object's destruction does it as well).
    static void shutdown();

    class Backend
    {
    public:
        virtual ~Backend() = default;
        virtual void play(const QString &name, const QString &absolutePath) = 0;
    };
    // Installs a backend and returns the previous one; nullptr restores the audio backend.
    static Backend *install(Backend *backend);

    // The audio backend comes from the sound library (Qt Multimedia), loaded when the first effect
    // plays: beside the program, else in the installed library folder, unless set here.
    static QStringList librarySearchPaths();
    static void setLibrarySearchPaths(const QStringList &paths);
};

// The sound library's one entry point: makes the audio backend.
using CreateSoundBackend = SoundPlayer::Backend *(*)();
inline constexpr char kSoundBackendEntry[] = "qorivoCreateSoundBackend1";
// The library's file name, looked for beside the program and in the installed library folder.
inline constexpr char kSoundLibraryName[] = "libqorivo-sound.so";

// Keeps the names of the effects played, for tests.
class RecordingSound : public SoundPlayer::Backend
{
public:
    void play(const QString &name, const QString &absolutePath) override;
    QStringList played;
    QString last() const { return played.isEmpty() ? QString() : played.last(); }
};
