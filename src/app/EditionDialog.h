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

    QComboBox *cmbtype() const { return m_cmbtype; }
    QPushButton *btnnext() const { return m_btnnext; }

    // Selects the current edition in the list (any other text selects the first).
    void selectCurrent();

public slots:
    void btnnextClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_cmbtype;
    QPushButton *m_btnnext;
};
