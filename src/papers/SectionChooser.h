#pragma once

#include "ChooserWindow.h"

class QCheckBox;
class QComboBox;

// The section chooser: volume, unit, section and paper from the textbook catalogue. It loads the
// chosen paper into the shared question query and opens the test screen, or, in print mode,
// prints the section's questions or their answers.
class SectionChooser : public ChooserWindow
{
    Q_OBJECT

public:
    explicit SectionChooser(QWidget *parent = nullptr);

    // The paper list of a section with `papers` fixed papers (2 or 3).
    static QStringList paperEntries(int papers);

    bool printMode() const { return m_printMode; }
    bool answerSheet() const { return m_answerSheet; }
    QString paperCode() const { return m_paperCode; }

    void onMovieCommand(const QString &command, const QString &args);
    void onGradeChanged();
    void onUnitChanged();
    void onSectionChanged();
    void onPaperChanged();
    void onOkClicked();
    void onPrintClicked();

    QComboBox *m_gradeBox;
    QComboBox *m_unitBox;
    QComboBox *m_sectionBox;
    QComboBox *m_paperBox;
    QCheckBox *m_rememberBox;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int volume() const;
    void fillUnits();
    void fillSections();
    void fillPapers();

    bool m_printMode = false;
    bool m_answerSheet = false;
    bool m_filling = false;
    QString m_paperCode = QStringLiteral("0");
};
