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

    QCheckBox *CheckBox1() const { return m_checkFull; }
    QCheckBox *CheckBox3() const { return m_checkSection; }
    QCheckBox *cb_kejian() const { return m_cbKejian; }
    QComboBox *cmb_kejian() const { return m_cmbKejian; }
    QCheckBox *cb_ceshi() const { return m_cbCeshi; }
    QComboBox *cmb_ceshi() const { return m_cmbCeshi; }
    QComboBox *cmb_TestFontSize() const { return m_cmbFont; }
    // The full-screen value read when the dialog opened (the running mode never changes).
    bool fullScreenCopy() const { return m_fullScreenCopy; }

    // The font list entry of a stored size: 14 → 0, 17 → 1, 24 → 3, 30 → 4, anything else → 2.
    static int fontEntry(int size);
    static int fontSize(int entry);

    // What the dialog does when it is shown: re-read part of the settings and fill the controls.
    void refresh();

public slots:
    void btnnotfullClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_checkFull;
    QCheckBox *m_checkSection;
    QCheckBox *m_cbKejian;
    QComboBox *m_cmbKejian;
    QCheckBox *m_cbCeshi;
    QComboBox *m_cmbCeshi;
    QComboBox *m_cmbFont;
    QPushButton *m_btnSave;
    QPushButton *m_btnQuit;
    bool m_fullScreenCopy = false;
};
