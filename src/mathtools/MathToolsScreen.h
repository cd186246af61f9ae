#pragma once

#include <QList>
#include <QString>

#include <array>

#include "PrimeTools.h"
#include "ScreenWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

// 数学工具: five calculators chosen from a column of buttons (primes and composites, arithmetic
// sequences, divisors and multiples, fractions, unit conversion). Nothing is stored; every result
// is computed on request from the entries on the page. The long listings (primes in a range,
// multiples) run in slices on the slice timer so the screen stays responsive and " 停　止" works.
class MathToolsScreen : public ScreenWindow
{
    Q_OBJECT

public:
    enum Tool { Primes, Sequence, Divisors, Fractions, Units };

    explicit MathToolsScreen(QWidget *parent = nullptr);

    // Handlers, named after the controls that raise them.
    void FormShow();
    void selectTool(int tool);          // a tool button
    void btnjsClick();                  // " 计　算"
    void btnqcClick();                  // " 清　除"
    void btntzClick();                  // " 停　止"
    void btntcClick();                  // "　退　出"
    void cmbprimeChange();
    void cmbdivMulChange();
    void cmbfractionChange();
    void cmbunitPropertiesChange();
    void btnzhClick();                  // "转化>>"
    // One slice of a running listing; the slice timer calls it, tests may call it directly.
    void sliceTimerTimeout();

    int currentTool() const { return m_tool; }
    bool listingRunning() const { return m_listing != Listing::None; }
    bool stopRequested() const { return m_stop; }

    // Controls, for tests and screenshots.
    QPushButton *toolButton(int tool) const { return m_toolButtons.at(tool); }
    QPushButton *calculateButton() const { return btnjs; }
    QPushButton *clearButton() const { return btnqc; }
    QPushButton *stopButton() const { return btntz; }
    QPushButton *exitButton() const { return btntc; }
    QPushButton *convertButton() const { return btnzh; }
    QLabel *infoLabel() const { return lblinfo; }
    QStackedWidget *pages() const { return m_pages; }

    QComboBox *cmbprime = nullptr;
    QLabel *lblprime1 = nullptr, *lblprime2 = nullptr, *lblprimeResult = nullptr, *lblprimeAnswer = nullptr;
    QLineEdit *txtprime1 = nullptr, *txtprime2 = nullptr;
    QPlainTextEdit *memprime = nullptr;

    std::array<QComboBox *, 3> dcGiven{};  // dc1, dc2, dc3
    std::array<QLineEdit *, 3> txtGiven{};
    QComboBox *dcr = nullptr;
    QLineEdit *txtresult = nullptr;

    QComboBox *cmbdivMul = nullptr;
    QLabel *lbldiv1 = nullptr, *lbldiv2 = nullptr, *lbldivResult = nullptr;
    QLineEdit *txtdiv1 = nullptr, *txtdiv2 = nullptr;
    QPlainTextEdit *memdiv = nullptr;

    QComboBox *cmbfraction = nullptr;
    QComboBox *cmboperator = nullptr;
    std::array<QLineEdit *, 4> txtfraction{};       // c, p, e, q
    std::array<QLineEdit *, 4> txtcommon{};         // the two common-denominator results
    std::array<QLineEdit *, 2> txtfractionResult{}; // the arithmetic result
    QWidget *pnlcommon = nullptr, *pnlarithmetic = nullptr;

    QComboBox *cmbunit = nullptr, *cmb1 = nullptr, *cmb2 = nullptr;
    QLabel *lbl_showinfo = nullptr;
    QLineEdit *txtold = nullptr, *txtnew = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Listing { None, Primes, Multiples };

    void FormCreate();
    QWidget *buildPrimesPage();
    QWidget *buildSequencePage();
    QWidget *buildDivisorsPage();
    QWidget *buildFractionsPage();
    QWidget *buildUnitsPage();
    void placeToolButtons();
    void applyScale(double scale);
    void warn(const QString &title, const QString &text);

    void calculatePrimes();
    void calculateSequence();
    void calculateDivisors();
    void calculateFractions();
    void finishListing();
    void unitListChanged();

    int m_tool = Primes;
    bool m_stop = false;
    Listing m_listing = Listing::None;
    PrimeRangeSearch m_search;
    int m_found = 0;
    QList<qint64> m_pendingMultiples;
    int m_multiplesShown = 0;
    bool m_fillingUnits = false;
    double m_scale = 0;

    QWidget *m_column = nullptr;
    QLabel *m_title = nullptr;
    std::array<QPushButton *, 5> m_toolButtons{};
    QStackedWidget *m_pages = nullptr;
    QLabel *lblinfo = nullptr;
    QPushButton *btnjs = nullptr, *btnqc = nullptr, *btntz = nullptr, *btntc = nullptr, *btnzh = nullptr;
    QTimer *m_sliceTimer = nullptr;
};
