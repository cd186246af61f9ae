#pragma once

#include <QRect>
#include <QSize>

#include "ScreenWindow.h"

class QComboBox;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class QmlMovie;
class QuestionView;
class Dataset;

// What the favourites and search screens share: the movie over the whole window with native
// controls laid over its 768 x 480 stage, the list of question rows `m_questionList` above the question
// area, the answer panel, the hint and the picture of the shared question query's current record.
class QuestionListScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit QuestionListScreen(QWidget *parent = nullptr);

    // A stage rectangle in the window's coordinates: the stage is scaled by
    // s = min(width / 768, height / 480) into a movie 17 pixels taller than the window, centred,
    // and the movie stands 17 pixels above the window's top.
    static QRect stageRect(QSize window, const QRect &stage);
    // The drop-down lists' point size: 9 below 800 pixels, else 8 x movie height / 480.
    static int comboPointSize(int windowHeight);

    QmlMovie *m_movie;
    QWidget *m_mainPanel;
    QTreeWidget *m_questionList;
    QuestionView *m_questionView;
    QMenu *m_listMenu;

    // The 1-based number of the selected row; 0 when none.
    int selectedQuestion() const { return m_selected; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // The screen's keys (F2, Delete, Enter ...); true when handled.
    virtual bool handleKey(int key);
    // Places the controls on the stage; the base places the movie and the main panel.
    virtual void placeControls();
    // The list's columns: the visible ones first; `textColumn` holds 题目 and `answerColumn` 解答,
    // followed by 题目A .. 题目D and 题目类型.
    void setupList(const QStringList &headers, int visibleColumns, int textColumn, int answerColumn);
    QTreeWidgetItem *addRow(const QString &caption, const QStringList &texts);
    void placeCombo(QComboBox *combo, const QRect &stage);
    void setCount(int count);

    // Moves the shared query to `record` and shows its picture; hides it when that fails.
    void showRecordPicture(int record);
    // "btnkey": the selected row's answer, and the answer panel opens in any case.
    void showAnswer();
    // The hint (备注) of the shared query's current record.
    void showHint();
    void selectRow(int index);

    static Dataset *questions();

    int m_selected = 0;

private:
    void onCurrentItemChanged(QTreeWidgetItem *current);
    void onContextMenu(const QPoint &pos);

    int m_textColumn = 0;
    int m_answerColumn = 0;
};
