#pragma once

#include "ChooserWindow.h"

class QComboBox;
class QLabel;

// The final-test chooser: draws a random paper from the whole question table of a volume and
// starts it on the test screen under the caption "综合测试".
class FinalTestChooser : public ChooserWindow
{
    Q_OBJECT

public:
    explicit FinalTestChooser(QWidget *parent = nullptr);

    void onMovieCommand(const QString &command, const QString &args);
    void onGradeChanged();
    void onOkClicked();

    QComboBox *m_gradeBox;
    QComboBox *m_unitBox;
    QComboBox *m_rangeBox;
    QLabel *m_infoLabel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setInfo(const QString &text);
};
