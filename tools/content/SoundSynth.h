#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// The sound effects of Data/bgsnd/, synthesised from scratch: short tunes of bell, marimba and
// brass-like tones and shaped noise, written as 16-bit PCM mono WAV files at 44100 Hz.
namespace content {

constexpr int kSoundRate = 44100;

// A mono signal in [-1, 1] at kSoundRate, with helpers to lay tones and noise into it.
class SoundBuffer
{
public:
    explicit SoundBuffer(double seconds);

    // Partials of a tone: each a multiple of the base frequency, its level and how fast it dies
    // away (its decay time in seconds is the tone's decay divided by `decayScale`).
    struct Partial
    {
        double ratio;
        double level;
        double decayScale = 1.0;
    };
    static const std::vector<Partial> &bell();
    static const std::vector<Partial> &marimba();
    static const std::vector<Partial> &brass();
    static const std::vector<Partial> &soft();

    // A tone from `start` (seconds), rising in `attack` seconds and dying away exponentially with
    // time constant `decay`, cut off after `length` seconds with a short fade.
    void tone(double start, double length, double frequency, double gain, double attack, double decay,
              const std::vector<Partial> &partials);
    // A tone gliding from one frequency to another.
    void glide(double start, double length, double fromHz, double toHz, double gain,
               const std::vector<Partial> &partials);
    // Band-limited noise whose brightness moves from `fromHz` to `toHz`, shaped by a rise over
    // `attack` seconds and a fall to silence at the end.
    void noise(double start, double length, double fromHz, double toHz, double gain, double attack,
               std::uint32_t seed);

    // Scales the signal so its loudest sample is `peak` and fades the last few milliseconds.
    void normalise(double peak);

    const std::vector<float> &samples() const { return m_samples; }

private:
    std::vector<float> m_samples;
};

// 16-bit little-endian PCM, one channel, kSoundRate samples per second.
QByteArray wavFile(const std::vector<float> &samples);

struct SoundEffect
{
    QString fileName;     // the name under Data/bgsnd/, e.g. "right.WAV"
    QString description;  // what it sounds like
    std::vector<float> samples;
};

// The nine effects, always the same samples (the noise is seeded).
QList<SoundEffect> soundEffects();

// Writes every effect into `folder`; false (and `error` set) when a file cannot be written.
bool writeSoundEffects(const QString &folder, QString *error = nullptr);

}
