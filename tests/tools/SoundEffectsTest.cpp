/*
 * Tests the synthesised sound effects: the built WAV files must have a canonical 44-byte header
 * for 16-bit mono PCM at 44100 Hz, a length between 0.3 and 1.5 s, a bounded peak and quiet ends.
 * content::soundEffects and content::wavFile must rebuild those exact bytes, wavFile must scale
 * and clamp float samples, and writeSoundEffects must fail with a reason when its target cannot be
 * written.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <cstdlib>

#include "SoundSynth.h"
#include "TestSupport.h"

namespace {

// Little-endian readers at a byte offset; samples start right after the 44-byte header, two bytes
// each.
quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
qint16 sampleAt(const QByteArray &b, int index) { return qFromLittleEndian<qint16>(b.constData() + 44 + 2 * index); }

const char *kEffects[] = {"right.WAV", "good.WAV", "wrong.WAV", "100down.WAV", "90down.WAV",
                          "60down.WAV", "jiayou.WAV", "jiaojuan.WAV", "shijuan.WAV"};

}

// The byte rate 88200 is 44100 samples times 1 channel times 2 bytes, and block align 2 is 1
// channel times 2 bytes.
TEST(SoundEffects, BuiltFilesAreShortMono16BitPcmAt44100)
{
    for (const char *name : kEffects) {
        SCOPED_TRACE(name);
        QFile file(testsupport::builtDataRoot() + QStringLiteral("/bgsnd/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray b = file.readAll();
        ASSERT_GT(b.size(), 44);
        EXPECT_EQ(b.left(4), "RIFF");
        // The RIFF size counts everything after its own 8-byte tag and size field.
        EXPECT_EQ(u32(b, 4), quint32(b.size() - 8));
        EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(u32(b, 16), 16u);
        EXPECT_EQ(u16(b, 20), 1);       // PCM
        EXPECT_EQ(u16(b, 22), 1);       // mono
        EXPECT_EQ(u32(b, 24), 44100u);
        EXPECT_EQ(u32(b, 28), 88200u);  // bytes per second
        EXPECT_EQ(u16(b, 32), 2);
        EXPECT_EQ(u16(b, 34), 16);
        EXPECT_EQ(b.mid(36, 4), "data");
        const quint32 dataBytes = u32(b, 40);
        ASSERT_EQ(dataBytes, quint32(b.size() - 44));

        const int frames = int(dataBytes / 2);
        // For example, 22050 frames last 0.5 s, inside the 0.3 to 1.5 s window.
        const double seconds = frames / 44100.0;
        EXPECT_GE(seconds, 0.3);
        EXPECT_LE(seconds, 1.5);

        // Audible but never clipped, and silent at both ends so nothing clicks.
        int peak = 0;
        for (int i = 0; i < frames; ++i)
            peak = std::max(peak, std::abs(int(sampleAt(b, i))));
        // The peak must be above 8000 and below 32000, near but under the 16-bit limit of 32767.
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32000);
        // Both end samples must be within 300 of zero, so playback starts and stops near silence.
        EXPECT_LT(std::abs(int(sampleAt(b, 0))), 300);
        EXPECT_LT(std::abs(int(sampleAt(b, frames - 1))), 300);
    }
}

TEST(SoundEffects, TheBuilderWritesExactlyTheSynthesisedEffectsAndTheyDiffer)
{
    const QList<content::SoundEffect> effects = content::soundEffects();
    // The synthesiser and the name list must agree on nine effects.
    ASSERT_EQ(effects.size(), int(std::size(kEffects)));
    QList<QByteArray> seen;
    for (const content::SoundEffect &effect : effects) {
        SCOPED_TRACE(effect.fileName.toStdString());
        QFile file(testsupport::builtDataRoot() + QStringLiteral("/bgsnd/") + effect.fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = content::wavFile(effect.samples);
        // Synthesis is deterministic (the noise is seeded), so a rebuild gives the same files.
        EXPECT_EQ(file.readAll(), bytes);
        // Every effect's bytes must differ from every earlier one.
        EXPECT_FALSE(seen.contains(bytes));
        seen.append(bytes);
    }
}

TEST(SoundEffects, WavSamplesAreScaledAndClamped)
{
    struct Case { float in; qint16 out; };
    // Samples are scaled by 32767 and rounded: 0.5 gives 16383.5, which becomes 16384, and -0.25
    // gives -8192. Values beyond ±1 are clamped, so -3 gives -32767 rather than -32768.
    const Case cases[] = {{0.0f, 0}, {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16384},
                          {-0.25f, -8192}, {2.0f, 32767}, {-3.0f, -32767}};
    std::vector<float> samples;
    for (const Case &c : cases)
        samples.push_back(c.in);
    const QByteArray b = content::wavFile(samples);
    // Seven samples make 44 + 14 = 58 bytes.
    ASSERT_EQ(b.size(), 44 + 2 * int(std::size(cases)));
    EXPECT_EQ(u32(b, 40), quint32(2 * std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(sampleAt(b, i), cases[i].out) << "sample " << i;
}

TEST(SoundEffects, WritingIntoAnUnwritableFolderFailsWithAReason)
{
    testsupport::TempDataRoot root;
    // A plain file stands where the output folder should be, so writeSoundEffects cannot create
    // its folder or its files there.
    ASSERT_TRUE(root.writeFile(QStringLiteral("blocker"), "not a folder"));
    QString error;
    EXPECT_FALSE(content::writeSoundEffects(root.path(QStringLiteral("blocker")), &error));
    EXPECT_FALSE(error.isEmpty());
}
