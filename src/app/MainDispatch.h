#pragma once

#include <QList>
#include <QString>

// The main movie's whole command vocabulary: which screen each command opens and what happens
// to the main window. Commands are compared exactly and case-sensitively.
namespace MainDispatch {

enum class MainMode {
    Hide,      // the main window is parked 20 ms after the screen shows
    Backdrop,  // the backdrop covers the main window first; it stays in view under it
    Stays,     // the main window stays in view
};

enum class Preparation {
    None,
    OlympiadCaption,        // caption := args + "年级奥数"
    OlympiadPapersCaption,  // caption := args + "年级奥数试卷"
    OlympiadExamplesCaption,// caption := args + "年级奥数精品例题"
    KnowledgeCaption,       // caption := args
    ChooserTest,            // section chooser print mode := false
    ChooserPrint,           // section chooser print mode := true
    ChartFromMain,          // chartFromReview := false
    PlaceAtMain,            // after showing: left and top := the main window's
};

struct Row
{
    QString command;
    QString screen;  // the screen class registered under this name
    MainMode mode;
    Preparation preparation;
};

const QList<Row> &table();
// The row of `command`, or nullptr: any other command is ignored.
const Row *find(const QString &command);
// The caption a preparation gives for `args` (empty when it sets none).
QString caption(Preparation preparation, const QString &args);

}
