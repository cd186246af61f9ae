#pragma once

#include <QWidget>

// The base of the program's top-level screens. A full-window screen takes the main window's
// border style and size at (0, 0) when shown; minimising any screen minimises the application.
class ScreenWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenWindow(bool fullWindow = true, QWidget *parent = nullptr);
    bool isFullWindow() const { return m_fullWindow; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_fullWindow;
};
