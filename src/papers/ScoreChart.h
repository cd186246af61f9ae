#pragma once

#include <QHash>

#include "ScreenWindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class LineChart;
class QmlMovie;
class Dataset;

// The score chart: at most ten stored results of the chosen view as a line chart, and the
// details of one of them. Two modes: section results ("同步测试", table ceshi) and final tests
// ("综合测试", table Unitceshi).
class ScoreChart : public ScreenWindow
{
    Q_OBJECT

public:
    explicit ScoreChart(QWidget *parent = nullptr);

    static QString sectionMode() { return QStringLiteral("同步测试"); }
    static QString finalMode() { return QStringLiteral("综合测试"); }
    QString mode() const { return m_mode; }
    // The fourteen views: "最近的10次测试", "最近的10次不及格", "一年级上最后10次" ...
    static QStringList viewNames();

    void onMovieCommand(const QString &command, const QString &args);
    void reload();
    void showDetails(int index);
    void clearView();
    void switchToSection();
    void switchToFinal();

    // The detail labels by name (lblbook ... lblwrong, Label2 ... Label11).
    QLabel *label(const QString &name) const { return m_labels.value(name); }
    QString labelText(const QString &name) const;
    int pointCount() const;
    QList<QPointF> points() const;

    QmlMovie *m_movie;
    QFrame *m_viewPanel;
    QComboBox *m_viewBox;
    QComboBox *m_attemptBox;
    LineChart *m_chart;
    QFrame *m_detailPanel;
    QPushButton *m_clearButton;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Dataset *user() const;
    void placeControls();
    void clearDetails();
    void setLabel(const QString &name, const QString &text);
    void setCaptions(const QStringList &texts);

    QString m_mode = sectionMode();
    QHash<QString, QLabel *> m_labels;
    int m_loaded = 0;
    bool m_loading = false;
};
