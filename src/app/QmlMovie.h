#pragma once

#include <QHash>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "MovieHost.h"

#include <QQuickItem>
class QQuickWidget;
class QQmlComponent;

// A movie is a QML file kept under its screen's movie name (Data/systxt/sysbasic.dat holds QML
// text). Its root item has the stage size of its screen and is scaled into the control with the
// whole stage visible, aspect kept, centred. The root declares
//     signal fsCommand(string command, string args)
//     property string <variable> ...
//     function frame0() { ... }
// Right-clicks never reach the movie.
class QmlMovie : public QWidget, public MovieHost
{
    Q_OBJECT

public:
    explicit QmlMovie(QWidget *parent = nullptr);
    ~QmlMovie() override;

    bool loadMovie(const QString &path) override;
    void play() override;
    void setVariable(const QString &name, const QString &value) override;
    void callFrame() override;

    // Loads Data/systxt/<name> (case-insensitive).
    bool loadDataMovie(const QString &name);

    bool isLoaded() const { return m_root != nullptr; }
    QString moviePath() const { return m_path; }
    // The last value set for `name` (also when the movie lacks it), for tests and screens.
    QString variable(const QString &name) const { return m_variables.value(name); }
    // The value the movie itself holds for its property `name`.
    QString movieProperty(const QString &name) const;
    QSize stageSize() const { return m_stage; }
    QQuickItem *rootItem() const { return m_root; }
    // Maps a point of the stage to this widget's coordinates (for native controls laid over it).
    QRectF stageToWidget(const QRectF &stageRect) const;
    double stageScale() const;

    // Frees the engine all movies share, once no movie is left; the program calls it before its
    // application object ends.
    static void shutdownEngine();

    // Collects the garbage the movies left in the engine once the program has had a moment with
    // nothing to do. A collection takes tens of milliseconds once a few screens have run; left to
    // the engine, it falls wherever a movie happens to cross the engine's allocation limit, often
    // in the middle of opening a screen. A screen's movie asks for one when its window closes (the
    // pupil is back at the menu), start-up once the main window has painted.
    static void collectGarbageWhenIdle();

    // Sends a command as if the movie had: tests and key handlers use it.
    void sendCommand(const QString &command, const QString &args = QString());

signals:
    void fsCommand(const QString &command, const QString &args);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onRootCommand(const QString &command, const QString &args);

private:
    void clear();
    void placeRoot();

    QQuickWidget *m_view = nullptr;
    QPointer<QQuickItem> m_root;
    QString m_path;
    QSize m_stage{768, 480};
    QHash<QString, QString> m_variables;
};
