#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// The shell finds screens through this registry, not a switch. A feature registers each of its
// screens once, from a file named <Feature>Screens.cpp that is compiled into the program:
//
//     static ScreenRegistration reg{{"PatternScreen", ScreenLife::LongLived,
//         [] { return new PatternScreen; },
//         [](QObject *screen, const QString &command, const QString &args) { ... show it ... }}};
//
// Long-lived screens are created once, when first opened (the few start-up needs at once are named
// in Startup), and shown again and again; per-use screens are created anew for each command and
// free themselves on close.
enum class ScreenLife { LongLived, PerUse };

struct ScreenType
{
    QString name;  // the class name: "PatternScreen", "DataModule", ...
    ScreenLife life = ScreenLife::LongLived;
    std::function<QObject *()> create;
    // Prepares and shows the screen for a main-movie command; empty shows a widget as it is.
    std::function<void(QObject *screen, const QString &command, const QString &args)> open;
};

class ScreenRegistry
{
public:
    static void add(const ScreenType &type);
    static const ScreenType *find(const QString &name);
    static bool has(const QString &name) { return find(name) != nullptr; }

    // The one instance of a long-lived screen, created on first use; nullptr when unregistered.
    static QObject *instance(const QString &name);
    template <typename T> static T *instanceAs(const QString &name) { return qobject_cast<T *>(instance(name)); }
    // The instance if it exists already, without creating it.
    static QObject *existing(const QString &name);
    // Creates the screen for a command: the long-lived instance, or a new per-use one.
    static QObject *forCommand(const QString &name);

    // Destroys every long-lived instance (at exit, and between tests).
    static void destroyAll();
};

struct ScreenRegistration
{
    explicit ScreenRegistration(const ScreenType &type) { ScreenRegistry::add(type); }
};
