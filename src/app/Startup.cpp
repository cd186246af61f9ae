#include "Startup.h"

#include <QTimer>

#include "ScreenRegistry.h"

namespace Startup {
const QList<Step> &creationOrder()
{
    // Only what the first minutes need: the edition prompt, and the data module, which opens the
    // databases (and says so when one is missing) and reopens the bank when the edition changes.
    // Every other long-lived screen is created the first time it is opened, so a screen the pupil
    // never opens costs neither time nor memory.
    static const QList<Step> steps = {
        {QStringLiteral("EditionDialog"), 20},
        {QStringLiteral("DataModule"), 100},
    };
    return steps;
}
}

namespace Startup {
namespace {
void createFrom(int index, QObject *context, const std::function<void(int)> &progress, const std::function<void()> &done)
{
    const QList<Step> &steps = creationOrder();
    if (index >= steps.size()) {
        if (done)
            done();
        return;
    }
    ScreenRegistry::instance(steps.at(index).screen);
    if (steps.at(index).progressAfter > 0 && progress)
        progress(steps.at(index).progressAfter);
    QTimer::singleShot(0, context, [index, context, progress, done] { createFrom(index + 1, context, progress, done); });
}
}

void createScreensInTurn(QObject *context, std::function<void(int mark)> progress, std::function<void()> done)
{
    QTimer::singleShot(0, context, [context, progress = std::move(progress), done = std::move(done)] {
        createFrom(0, context, progress, done);
    });
}
}
