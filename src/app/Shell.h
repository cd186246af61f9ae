#pragma once

#include <QPixmap>
#include <QString>

class QWidget;
class Backdrop;

// What every screen needs of the shell: parking and restoring the main window, the backdrop,
// fitting a full-window screen to the main window, minimising the whole application, the right
// and wrong marks, and the few flags screens pass each other. Works without a main window too
// (tests): the parked state is then only kept, not shown.
class Shell
{
public:
    static void setMainWindow(QWidget *main);
    static QWidget *mainWindow();

    // Parks the main window outside the view, or brings it back: two calls return to the start.
    static void toggleMainWindow();
    static bool mainParked();
    // The main window's left edge as the parking rule gives it: 0 in view, -width when parked.
    static int mainLeft();
    // After a screen opens: 20 ms later the main window is parked (tim_form).
    static void parkMainSoon();
    // For tests: forget the parked state without touching any window.
    static void resetParked();

    // Lays the backdrop over `cover` (copying its place and client size); hideBackdrop closes it.
    static void showBackdrop(QWidget *cover);
    static void hideBackdrop();
    static bool backdropVisible();
    static Backdrop *backdrop();

    // A full-window screen takes the main window's border style and size and stands at (0, 0).
    static void fitToMainWindow(QWidget *screen);
    static bool fullScreenMode();
    // Minimising any screen minimises the whole application.
    static void minimiseApplication();

    // The right and wrong marks the drill, puzzle and game screens put next to an answer.
    static QPixmap rightMark();
    static QPixmap wrongMark();

    // Status bar panel 1 of the main window ("教材版本：《...》").
    static void showEdition(const QString &editionName);

    // Set to false when the score chart is opened from the main movie, true when the review opens it.
    static bool chartFromReview;
    // The section chooser's print mode, set by the dispatcher before it shows the chooser.
    static bool sectionChooserPrintMode;
};
