#pragma once

#include "ScreenWindow.h"

class QComboBox;
class QmlMovie;

// The small dialogs that open over the backdrop: no border, 630 x 406, centred on the screen,
// always on top, corners rounded with a 40 x 40 ellipse, a movie under native lists. Closing one
// always closes the backdrop.
class ChooserWindow : public ScreenWindow
{
    Q_OBJECT

public:
    explicit ChooserWindow(const QString &caption, QWidget *parent = nullptr);

    QmlMovie *m_movie;

protected:
    // A drop-down list in the dialog's style.
    QComboBox *makeList(int top, const QString &name);
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
