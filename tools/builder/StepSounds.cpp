/*
 * Writes the sound effects into Data/bgsnd through content::writeSoundEffects, printing its error
 * message and failing the step when it reports failure.
 */
#include "BuildStep.h"

#include <QTextStream>

#include "SoundSynth.h"

// Writes the nine sound effects into Data/bgsnd/.
static bool buildSounds(const BuildContext &ctx)
{
    QString error;
    if (!content::writeSoundEffects(ctx.dataDir + QStringLiteral("/bgsnd"), &error)) {
        QTextStream(stderr) << error << '\n';
        return false;
    }
    return true;
}

static BuildStepRegistration registration{{QStringLiteral("sounds"), 20, &buildSounds}};
