#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "智能出题____设置": how a worksheet is headed and coloured — the title line, which blank
// fields the header line shows, whether questions are numbered, and the paper's colour. The
// settings live in memory only (WorksheetState); the worksheet screen resets them when shown.
class WorksheetHeaderDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WorksheetHeaderDialog(QWidget *parent = nullptr);

    QLineEdit *m_titleEdit = nullptr;
    QCheckBox *m_classBox = nullptr;
    QCheckBox *m_nameBox = nullptr;
    QCheckBox *m_scoreBox = nullptr;
    QCheckBox *m_timeBox = nullptr;
    QCheckBox *m_numbersBox = nullptr;
    QPushButton *m_swatchButton = nullptr;  // the colour swatch
    QPushButton *m_colourButton = nullptr;  // 设置颜色
    QPushButton *m_defaultsButton = nullptr;  // 恢复默认
    QPushButton *m_applyButton = nullptr;  // 应用设置
    QPushButton *m_quitButton = nullptr;  // 退　出

    void refresh();
    void onColourClicked();
    void onApplyClicked();
    void onDefaultsClicked();
    void onQuitClicked();

    QColor swatchColor() const { return m_swatch; }
    // Asks for a colour starting from the given one; an invalid colour means cancelled.
    void setColorChooser(std::function<QColor(QWidget *, const QColor &)> chooser) { m_chooseColor = std::move(chooser); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setSwatch(const QColor &colour);
    void applyToWorksheet(const QString &title, const QString &header);

    QColor m_swatch;
    std::function<QColor(QWidget *, const QColor &)> m_chooseColor;
};
