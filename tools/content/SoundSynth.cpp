#include "SoundSynth.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ContentPaths.h"

namespace content {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Every tone fades in and out over at least this long, so nothing clicks.
constexpr double kEdgeFade = 0.004;

// Note frequencies (equal temperament, A4 = 440 Hz).
constexpr double G4 = 392.00;
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, A5 = 880.00;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, C7 = 2093.00, E7 = 2637.02;

int toIndex(double seconds)
{
    return int(std::lround(seconds * kSoundRate));
}

// A small deterministic generator for the noise, so a rebuild writes identical files.
class NoiseSource
{
public:
    explicit NoiseSource(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return double(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

}

SoundBuffer::SoundBuffer(double seconds)
    : m_samples(std::size_t(std::max(0, toIndex(seconds))), 0.0f)
{
}

const std::vector<SoundBuffer::Partial> &SoundBuffer::bell()
{
    // Slightly stretched partials give the glassy ring of a small bell.
    static const std::vector<Partial> p{{1.0, 1.0}, {2.01, 0.45, 1.6}, {3.02, 0.22, 2.4}, {4.17, 0.10, 3.5}};
    return p;
}

const std::vector<SoundBuffer::Partial> &SoundBuffer::marimba()
{
    static const std::vector<Partial> p{{1.0, 1.0}, {3.99, 0.28, 4.0}, {9.9, 0.06, 8.0}};
    return p;
}

const std::vector<SoundBuffer::Partial> &SoundBuffer::brass()
{
    static const std::vector<Partial> p{{1.0, 1.0}, {2.0, 0.62}, {3.0, 0.42}, {4.0, 0.26}, {5.0, 0.16}, {6.0, 0.09}};
    return p;
}

const std::vector<SoundBuffer::Partial> &SoundBuffer::soft()
{
    // Odd harmonics, gently rolled off: a muted, rounded buzz.
    static const std::vector<Partial> p{{1.0, 1.0}, {3.0, 0.30}, {5.0, 0.12}, {7.0, 0.05}};
    return p;
}

void SoundBuffer::tone(double start, double length, double frequency, double gain, double attack, double decay,
                       const std::vector<Partial> &partials)
{
    const int first = std::max(0, toIndex(start));
    const int count = toIndex(length);
    const int end = std::min<int>(int(m_samples.size()), first + count);
    for (int i = first; i < end; ++i) {
        const double t = double(i - first) / kSoundRate;
        double envelope = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        envelope *= std::min(1.0, (length - t) / kEdgeFade);
        envelope *= std::min(1.0, t / kEdgeFade);
        double value = 0.0;
        for (const Partial &p : partials) {
            const double hz = frequency * p.ratio;
            if (hz >= kSoundRate / 2.0)
                continue;
            const double die = decay > 0 ? std::exp(-t * p.decayScale / decay) : 1.0;
            value += p.level * die * std::sin(kTwoPi * hz * t);
        }
        m_samples[std::size_t(i)] += float(gain * envelope * value);
    }
}

void SoundBuffer::glide(double start, double length, double fromHz, double toHz, double gain,
                        const std::vector<Partial> &partials)
{
    const int first = std::max(0, toIndex(start));
    const int count = toIndex(length);
    const int end = std::min<int>(int(m_samples.size()), first + count);
    double phase = 0.0;
    for (int i = first; i < end; ++i) {
        const double t = double(i - first) / kSoundRate;
        const double progress = count > 0 ? double(i - first) / count : 0.0;
        // Glide on a musical (logarithmic) scale.
        const double hz = fromHz * std::pow(toHz / fromHz, progress);
        phase += kTwoPi * hz / kSoundRate;
        double envelope = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.08);
        double value = 0.0;
        for (const Partial &p : partials)
            if (hz * p.ratio < kSoundRate / 2.0)
                value += p.level * std::sin(phase * p.ratio);
        m_samples[std::size_t(i)] += float(gain * envelope * value);
    }
}

void SoundBuffer::noise(double start, double length, double fromHz, double toHz, double gain, double attack,
                        std::uint32_t seed)
{
    const int first = std::max(0, toIndex(start));
    const int count = toIndex(length);
    const int end = std::min<int>(int(m_samples.size()), first + count);
    NoiseSource source(seed);
    // A state-variable band-pass whose centre moves from fromHz to toHz.
    double low = 0.0, band = 0.0;
    // Kept below an eighth of the rate, where this filter stays stable.
    const double damping = 1.0;
    for (int i = first; i < end; ++i) {
        const double t = double(i - first) / kSoundRate;
        const double progress = count > 0 ? double(i - first) / count : 0.0;
        const double hz = fromHz * std::pow(toHz / fromHz, progress);
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(hz, kSoundRate / 8.0) / kSoundRate);
        const double input = source.next();
        low += f * band;
        const double high = input - low - damping * band;
        band += f * high;
        const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        const double fall = std::pow(std::max(0.0, 1.0 - progress), 1.5);
        m_samples[std::size_t(i)] += float(gain * rise * fall * band);
    }
}

void SoundBuffer::normalise(double peak)
{
    float loudest = 0.0f;
    for (float s : m_samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f)
        return;
    const float scale = float(peak) / loudest;
    const int fadeCount = std::min<int>(int(m_samples.size()), toIndex(0.01));
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        m_samples[i] *= scale;
        const int fromEnd = int(m_samples.size() - 1 - i);
        if (fromEnd < fadeCount)
            m_samples[i] *= float(fromEnd) / float(fadeCount);
    }
}

QByteArray wavFile(const std::vector<float> &samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    put32(36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(16);                 // size of the format block
    put16(1);                  // PCM
    put16(1);                  // mono
    put32(kSoundRate);
    put32(kSoundRate * 2);     // bytes per second
    put16(2);                  // bytes per frame
    put16(16);                 // bits per sample
    out.append("data", 4);
    put32(dataBytes);
    for (float s : samples) {
        const double clamped = std::clamp(double(s), -1.0, 1.0);
        put16(quint16(qint16(std::lround(clamped * 32767.0))));
    }
    return out;
}

namespace {

// A chime: two bright bell strokes, the second a major third higher.
std::vector<float> right()
{
    SoundBuffer b(0.75);
    b.tone(0.00, 0.75, C6, 0.7, 0.002, 0.22, SoundBuffer::bell());
    b.tone(0.11, 0.64, E6, 0.8, 0.002, 0.25, SoundBuffer::bell());
    b.normalise(0.72);
    return b.samples();
}

// A sparkle: a quick run up a major chord in high bells over a faint shimmer.
std::vector<float> good()
{
    SoundBuffer b(0.9);
    const double notes[] = {C6, E6, G6, C7, E7};
    for (int i = 0; i < 5; ++i)
        b.tone(0.055 * i, 0.9 - 0.055 * i, notes[i], 0.55, 0.002, 0.14 + 0.02 * i, SoundBuffer::bell());
    b.noise(0.05, 0.6, 4000, 5500, 0.25, 0.05, 7);
    b.normalise(0.7);
    return b.samples();
}

// A soft buzz: two low, rounded notes falling a third, not harsh.
std::vector<float> wrong()
{
    SoundBuffer b(0.55);
    b.tone(0.00, 0.22, 196.0, 0.8, 0.01, 0.2, SoundBuffer::soft());
    b.tone(0.22, 0.33, 155.56, 0.8, 0.01, 0.16, SoundBuffer::soft());
    b.normalise(0.3);
    return b.samples();
}

// The full fanfare with a cheer: a rising brass call, a held bright chord and a burst of
// applause-like noise under it.
std::vector<float> full()
{
    SoundBuffer b(1.45);
    const double call[] = {G4, C5, E5, G5};
    for (int i = 0; i < 4; ++i)
        b.tone(0.11 * i, 0.16, call[i], 0.45, 0.015, 0.4, SoundBuffer::brass());
    for (double hz : {C5, E5, G5, C6})
        b.tone(0.44, 1.0, hz, 0.32, 0.03, 0.7, SoundBuffer::brass());
    for (int k = 0; k < 3; ++k)
        b.tone(0.5 + 0.12 * k, 0.8, E7 - 300.0 * k, 0.12, 0.002, 0.12, SoundBuffer::bell());
    b.noise(0.42, 1.0, 1800, 2600, 0.5, 0.08, 100);
    b.normalise(0.75);
    return b.samples();
}

// A shorter fanfare: three brass notes up to a held major chord.
std::vector<float> ninety()
{
    SoundBuffer b(1.0);
    const double call[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i)
        b.tone(0.1 * i, 0.15, call[i], 0.45, 0.015, 0.4, SoundBuffer::brass());
    for (double hz : {C5, E5, G5})
        b.tone(0.3, 0.7, hz, 0.33, 0.03, 0.5, SoundBuffer::brass());
    b.normalise(0.7);
    return b.samples();
}

// A small "ta-da": two marimba notes a fifth apart.
std::vector<float> sixty()
{
    SoundBuffer b(0.7);
    b.tone(0.00, 0.18, G4, 0.8, 0.003, 0.18, SoundBuffer::marimba());
    b.tone(0.16, 0.54, C5, 0.8, 0.003, 0.3, SoundBuffer::marimba());
    b.tone(0.16, 0.54, E5, 0.5, 0.003, 0.3, SoundBuffer::marimba());
    b.normalise(0.68);
    return b.samples();
}

// Keep going: a bouncy marimba tune climbing to the top note.
std::vector<float> cheerUp()
{
    SoundBuffer b(1.1);
    const double tune[] = {C5, D5, E5, G5, A5};
    for (int i = 0; i < 5; ++i)
        b.tone(0.12 * i, 0.2, tune[i], 0.75, 0.003, 0.16, SoundBuffer::marimba());
    b.tone(0.62, 0.48, C6, 0.8, 0.003, 0.3, SoundBuffer::marimba());
    b.tone(0.62, 0.48, E5, 0.35, 0.003, 0.3, SoundBuffer::marimba());
    b.normalise(0.7);
    return b.samples();
}

// Handing in: a rising whoosh of paper and a light bell at the end.
std::vector<float> handIn()
{
    SoundBuffer b(0.8);
    b.noise(0.00, 0.5, 500, 5000, 1.0, 0.2, 42);
    b.tone(0.45, 0.35, A5, 0.06, 0.002, 0.12, SoundBuffer::bell());
    b.normalise(0.65);
    return b.samples();
}

// A page turning: two quick rustles, the second brighter, with a soft flap.
std::vector<float> pageTurn()
{
    SoundBuffer b(0.5);
    b.noise(0.00, 0.20, 2500, 1200, 1.0, 0.04, 11);
    b.noise(0.16, 0.26, 3500, 1500, 0.9, 0.03, 23);
    b.tone(0.34, 0.12, 120.0, 0.25, 0.005, 0.05, SoundBuffer::soft());
    b.normalise(0.6);
    return b.samples();
}

}

QList<SoundEffect> soundEffects()
{
    return {
        {QStringLiteral("right.WAV"), QStringLiteral("chime"), right()},
        {QStringLiteral("good.WAV"), QStringLiteral("sparkle"), good()},
        {QStringLiteral("wrong.WAV"), QStringLiteral("soft buzz"), wrong()},
        {QStringLiteral("100down.WAV"), QStringLiteral("fanfare and cheer"), full()},
        {QStringLiteral("90down.WAV"), QStringLiteral("short fanfare"), ninety()},
        {QStringLiteral("60down.WAV"), QStringLiteral("ta-da"), sixty()},
        {QStringLiteral("jiayou.WAV"), QStringLiteral("rising tune"), cheerUp()},
        {QStringLiteral("jiaojuan.WAV"), QStringLiteral("whoosh"), handIn()},
        {QStringLiteral("shijuan.WAV"), QStringLiteral("page turn"), pageTurn()},
    };
}

bool writeSoundEffects(const QString &folder, QString *error)
{
    QDir().mkpath(folder);
    for (const SoundEffect &effect : soundEffects()) {
        const QString path = folder + QLatin1Char('/') + effect.fileName;
        if (!writeFile(path, wavFile(effect.samples))) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}

}
