#pragma once

#include <QString>
#include <QWidget>

// Shows an answer with its fractions written as children write them: the numerator over a bar
// over the denominator ("9÷28" as 9 over 28, "3又1÷2" as 3 and 1 over 2). Other text is shown as it
// stands. Used where a review shows the correct answer of a fraction question.
class FractionView : public QWidget
{
    Q_OBJECT

public:
    explicit FractionView(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

    // The pieces the text is drawn in: plain text, or a fraction with its optional whole part.
    struct Piece
    {
        QString plain;
        QString whole;
        QString numerator;
        QString denominator;
        bool isFraction() const { return !denominator.isEmpty(); }
    };
    static QList<Piece> pieces(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
