#include <gtest/gtest.h>

#include <QLibrary>

#include <memory>

#include "SoundPlayer.h"
#include "TestSupport.h"

// The audio backend lives in the sound library, loaded on the first effect: the built library
// exports its entry point and makes the backend. (A real effect is not played here: Qt's sample
// cache would still be loading it when the test program ends.)
TEST(SoundPlayer, TheSoundLibraryMakesTheAudioBackend)
{
    const QStringList paths = SoundPlayer::librarySearchPaths();
    ASSERT_FALSE(paths.isEmpty());
    QLibrary library(paths.first());
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto create = reinterpret_cast<CreateSoundBackend>(library.resolve(kSoundBackendEntry));
    ASSERT_NE(create, nullptr) << qPrintable(library.errorString());
    std::unique_ptr<SoundPlayer::Backend> backend(create());
    ASSERT_NE(backend, nullptr);
    backend->play(QStringLiteral("none.WAV"), testsupport::builtDataRoot() + QStringLiteral("/bgsnd/none.WAV"));
}

// The program finds the library beside itself first, then in the installed library folder.
TEST(SoundPlayer, LibraryPlaces)
{
    const QStringList set = SoundPlayer::librarySearchPaths();
    SoundPlayer::setLibrarySearchPaths({});
    const QStringList usual = SoundPlayer::librarySearchPaths();
    SoundPlayer::setLibrarySearchPaths(set);
    ASSERT_EQ(usual.size(), 2);
    EXPECT_TRUE(usual.at(0).endsWith(QStringLiteral("/libqorivo-sound.so")));
    EXPECT_TRUE(usual.at(1).endsWith(QStringLiteral("/qorivo/libqorivo-sound.so")));
    EXPECT_NE(usual.at(0), usual.at(1));
}
