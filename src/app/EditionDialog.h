#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// The edition prompt, shown once per run: the pupil picks the textbook edition, which chooses
// the question bank and the catalogue.
class EditionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditionDialog(QWidget *parent = nullptr);

    QComboBox *editionBox() const { return m_editionBox; }
    QPushButton *nextButton() const { return m_nextButton; }

    // Selects the current edition in the list (any other text selects the first).
    void selectCurrent();

public slots:
    void onNextClicked();

protected:
    void showEvent(QShowEvent *event) override;
    // The prompt is left only by choosing an edition: Escape and closing the window do nothing.
    void reject() override {}

private:
    QComboBox *m_editionBox;
    QPushButton *m_nextButton;
};
