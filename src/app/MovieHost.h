#pragma once

#include <QString>

// What a screen does with its movie: load it, set its variables, run its first-frame script
// again, and receive its commands (as the QmlMovie::fsCommand signal).
class MovieHost
{
public:
    virtual ~MovieHost() = default;
    // Replaces the movie and starts it. False (and an empty movie area) when the file is
    // missing or broken; no message is shown.
    virtual bool loadMovie(const QString &path) = 0;
    virtual void play() = 0;
    // Sets the root's string property `name`; a name the movie lacks is kept and ignored.
    virtual void setVariable(const QString &name, const QString &value) = 0;
    // Runs the root's frame0() again so the movie re-reads the variables just set.
    virtual void callFrame() = 0;
};
