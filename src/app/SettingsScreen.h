#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// The settings centre: full-screen start, remembering sections and volumes, the test font size.
class SettingsScreen : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsScreen(QWidget *parent = nullptr);

    QCheckBox *fullScreenBox() const { return m_fullScreenBox; }
    QCheckBox *rememberSectionBox() const { return m_rememberSectionBox; }
    QCheckBox *rememberCoursewareBox() const { return m_rememberCoursewareBox; }
    QComboBox *coursewareVolumeBox() const { return m_coursewareVolumeBox; }
    QCheckBox *rememberTestBox() const { return m_rememberTestBox; }
    QComboBox *testVolumeBox() const { return m_testVolumeBox; }
    QComboBox *fontSizeBox() const { return m_fontSizeBox; }
    // The full-screen value read when the dialog opened (the running mode never changes).
    bool fullScreenCopy() const { return m_fullScreenCopy; }

    // The font list entry of a stored size: 14 → 0, 17 → 1, 24 → 3, 30 → 4, anything else → 2.
    static int fontEntry(int size);
    static int fontSize(int entry);

    // What the dialog does when it is shown: re-read part of the settings and fill the controls.
    void refresh();

public slots:
    void onSaveClicked();
    void onQuitClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_fullScreenBox;
    QCheckBox *m_rememberSectionBox;
    QCheckBox *m_rememberCoursewareBox;
    QComboBox *m_coursewareVolumeBox;
    QCheckBox *m_rememberTestBox;
    QComboBox *m_testVolumeBox;
    QComboBox *m_fontSizeBox;
    QPushButton *m_saveButton;
    QPushButton *m_quitButton;
    bool m_fullScreenCopy = false;
};
