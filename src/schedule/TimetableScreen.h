#pragma once

#include <QStringList>

#include <array>

#include "ScreenWindow.h"

class QLineEdit;
class QPushButton;
class Dataset;

// 课程表: the pupil's weekly timetable, 8 periods × 8 columns of boxes over the timetable grid,
// kept in the one row of Mylesson in the pupil's database and printed as an A4 landscape report.
// A small always-on-top window centred on the screen; each use makes a new one, which frees itself
// when closed. The main window stays in view.
class TimetableScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit TimetableScreen(QWidget *parent = nullptr);

    // Handlers, named after the controls that raise them.
    void FormShow();      // loads the stored row into the boxes
    void btnsaveClick();  // " 保存"
    void btndelClick();   // " 清空"
    void btnprintClick(); // " 打印"
    void btnbackClick();  // " 返回"

    // Box txt<cell>, cell 1..64; period and column from 1.
    QLineEdit *box(int cell) const { return m_boxes.at(cell - 1); }
    QLineEdit *box(int period, int column) const;
    QPushButton *saveButton() const { return btnsave; }
    QPushButton *clearButton() const { return btndel; }
    QPushButton *printButton() const { return btnprint; }
    QPushButton *backButton() const { return btnback; }
    // The 64 texts of the stored row, in field order (empty when it cannot be read).
    QStringList storedCells();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The shared query of the pupil's database on the Mylesson row; false when it cannot be opened.
    Dataset *lessonRow(bool reopen);
    // Writes the 64 cells into the stored row; false on any database error.
    bool writeRow(const QStringList &cells);
    QRect cellRect(int period, int column) const;

    std::array<QLineEdit *, 64> m_boxes{};
    QPushButton *btnprint = nullptr, *btndel = nullptr, *btnsave = nullptr, *btnback = nullptr;
    bool m_shown = false;
};
