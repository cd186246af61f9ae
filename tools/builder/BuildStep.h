#pragma once

#include <QList>
#include <QString>

#include <functional>

// One step of the content builder. Each step is a file under tools/builder/ that registers itself:
//
//     static BuildStepRegistration reg{{"sounds", 20, &buildSounds}};
//
// Steps run in `order`, each with the content/ folder and the Data/ folder it writes. A step
// returns false (after printing why to stderr) when the Data folder must not be used.
struct BuildContext
{
    QString contentDir;  // .../content
    QString dataDir;     // .../bin/Data
};

struct BuildStep
{
    QString name;
    int order = 50;
    std::function<bool(const BuildContext &)> run;
};

struct BuildStepRegistration
{
    explicit BuildStepRegistration(const BuildStep &step);
};

const QList<BuildStep> &buildSteps();
