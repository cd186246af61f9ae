// Every tool page at the two screen sizes: no caption cut off. With QORIVO_SCREENSHOTS naming a
// folder the pages are written there as pictures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "MathToolsScreen.h"
#include "Shell.h"
#include "TestSupport.h"

namespace {
// Labels and buttons of the current page and the frame whose text does not fit their width.
QStringList cutOff(MathToolsScreen &s)
{
    QStringList out;
    QList<QWidget *> widgets;
    // Only visible labels without word wrap and with some text are checked. A multi-line label is
    // measured by its first line.
    for (QLabel *l : s.findChildren<QLabel *>())
        if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty())
            if (l->fontMetrics().horizontalAdvance(l->text().split(QLatin1Char('\n')).first()) > l->contentsRect().width())
                out << l->text();
    // A button counts as cut off when its text is wider than the button less 8 pixels.
    for (QPushButton *b : s.findChildren<QPushButton *>())
        if (b->isVisible() && b->fontMetrics().horizontalAdvance(b->text()) > b->width() - 8)
            out << b->text();
    // A line edit counts as cut off when its text is wider than its contents rect less 8 pixels.
    for (QLineEdit *e : s.findChildren<QLineEdit *>())
        if (e->isVisible() && e->fontMetrics().horizontalAdvance(e->text()) > e->contentsRect().width() - 8)
            out << e->text();
    return out;
}

// Fills the tool's page with sample input and a result, so the measured layout includes full
// fields and lists.
void fillExamples(MathToolsScreen &s, int tool)
{
    s.selectTool(tool);
    switch (tool) {
    case MathToolsScreen::Primes:
        s.txtprime1->setText(QStringLiteral("1"));
        s.txtprime2->setText(QStringLiteral("300"));
        s.btnjsClick();
        // Listings run in slices. Calling the slice handler until the listing ends finishes it
        // without the event loop.
        while (s.listingRunning())
            s.sliceTimerTimeout();
        break;
    case MathToolsScreen::Sequence:
        s.txtGiven[0]->setText(QStringLiteral("1"));
        s.txtGiven[1]->setText(QStringLiteral("100"));
        s.dcGiven[2]->setCurrentIndex(3);
        s.txtGiven[2]->setText(QStringLiteral("100"));
        s.btnjsClick();
        break;
    case MathToolsScreen::Divisors:
        s.cmbdivMul->setCurrentIndex(1);
        s.txtdiv1->setText(QStringLiteral("7"));
        s.txtdiv2->setText(QStringLiteral("300"));
        s.btnjsClick();
        while (s.listingRunning())
            s.sliceTimerTimeout();
        break;
    case MathToolsScreen::Fractions:
        s.cmbfraction->setCurrentIndex(1);
        for (int i = 0; i < 4; ++i)
            s.txtfraction[i]->setText(QStringList{"3", "4", "5", "6"}.at(i));
        s.btnjsClick();
        break;
    // Tool 4 (units) converts as soon as a list changes, so no calculate click is needed.
    default:
        s.cmbunit->setCurrentIndex(0);
        s.txtold->setText(QStringLiteral("1"));
        s.cmb1->setCurrentIndex(s.cmb1->findText(QStringLiteral("英里")));
        break;
    }
}
}

TEST(MathToolsLook, EveryPageFitsAtBothScreenSizes)
{
    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
    // Installed fonts fix the text metrics that cutOff measures.
    testsupport::installFonts();
    Shell::resetParked();
    const QString folder = qEnvironmentVariable("QORIVO_SCREENSHOTS");
    const char *const names[] = {"primes", "sequence", "divisors", "fractions", "units"};
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        // A fresh screen for each size, shown and then resized.
        MathToolsScreen s;
        s.show();
        s.resize(size);
        for (int tool = 0; tool < 5; ++tool) {
            fillExamples(s, tool);
            // Lets pending layout work settle before anything is measured.
            QCoreApplication::processEvents();
            EXPECT_EQ(cutOff(s), QStringList()) << names[tool] << " at " << size.width();
            // Each tool button's geometry, moved by its parent's position, must lie inside the
            // screen's rect.
            for (int i = 0; i < 5; ++i)
                EXPECT_TRUE(s.rect().contains(s.toolButton(i)->geometry().translated(s.toolButton(i)->parentWidget()->pos())));
            const QPixmap shot = s.grab();
            // A page that needs more than the given size grabs larger, so the failure message
            // prints the minimum size hint.
            EXPECT_EQ(shot.size(), size) << names[tool] << " needs " << s.minimumSizeHint().width() << " x " << s.minimumSizeHint().height();
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                // 1024 pictures get no suffix; 1920 pictures get "-1920".
                const QString suffix = size.width() == 1024 ? QString() : QStringLiteral("-1920");
                shot.save(folder + QStringLiteral("/mathtools-") + QString::fromLatin1(names[tool]) + suffix + QStringLiteral(".png"));
            }
        }
    }
    EXPECT_EQ(recorders.messages.count(), 0);
}
