/*
 * Turns olympiad content into lesson pictures and printable archives. readLessonFile groups keyed
 * lines under each 讲 line into Lesson records. lessonPicture draws one lesson as a chalkboard PNG
 * by running the same painting code twice: first without a painter to measure the height, then on
 * an image of that height. paperArchive and answerArchive build one HTML page of problems or of
 * answers, and mhtml wraps it, with any PNG pictures, into a multipart MHTML file whose img
 * sources match the parts' Content-Location URLs.
 */
#include "OlympiadLessons.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextStream>

#include "OlympiadPicture.h"
#include "OlympiadProblem.h"

namespace olympiad {

QList<Lesson> readLessonFile(const QString &path, QStringList *problems)
{
    QList<Lesson> out;
    const QString name = QFileInfo(path).fileName();
    readKeyedLines(path, problems, [&](int lineNo, const QString &key, const QString &value) {
        if (key == QStringLiteral("讲：")) {
            // Each 讲 line starts a new lesson whose first field takes the value, with all other
            // fields empty.
            out.append(Lesson{value, {}, {}, {}, {}});
            return;
        }
        if (out.isEmpty()) {
            if (problems)
                problems->append(QStringLiteral("%1:%2: a line before the first 讲：").arg(name).arg(lineNo));
            return;
        }
        Lesson &l = out.last();
        // 题, 图 and 答 lines overwrite earlier values of the same lesson, while 步 lines pile up in
        // file order.
        if (key == QStringLiteral("题："))
            l.problem = value;
        else if (key == QStringLiteral("图："))
            l.picture = value;
        else if (key == QStringLiteral("步："))
            l.steps.append(value);
        else if (key == QStringLiteral("答："))
            l.answer = value;
        else if (problems)
            problems->append(QStringLiteral("%1:%2: unknown line").arg(name).arg(lineNo));
    });
    return out;
}

namespace {

QFont boardFont(int px, bool bold = false)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Lays `text` out at `width` from `top`; returns the height used. Draws only when `p` is given.
double paragraph(QPainter *p, const QString &text, const QFont &font, double left, double top, double width,
                 const QColor &colour)
{
    // The lines are placed in layout coordinates from 0 and only shifted by left and top when
    // drawn. This lets the same call measure without a painter and return the same height both
    // times.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    // Each line adds lineSpacing × 1.15; e.g. three lines at a spacing of 40 px return 138.
    const double step = QFontMetricsF(font).lineSpacing() * 1.15;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += step;
    }
    layout.endLayout();
    if (p) {
        p->setPen(colour);
        layout.draw(p, QPointF(left, top));
    }
    return y;
}

}

QByteArray lessonPicture(const Lesson &lesson, const QString &gradeTitle)
{
    const int width = 1000;
    const double margin = 50;
    const double textWidth = width - 2 * margin;
    const QFont title = boardFont(40, true);
    const QFont body = boardFont(30);
    const QFont label = boardFont(30, true);
    QImage picture;
    // A picture that cannot be drawn leaves a null image, and the lesson is then drawn without a
    // picture card.
    if (!lesson.picture.isEmpty())
        picture = QImage::fromData(drawPicture(lesson.picture));

    // Measure first, then paint on a board of the height needed.
    auto paint = [&](QPainter *p) {
        // Every change to y has to happen whether or not p is null; otherwise the measured height
        // and the painted board would differ.
        double y = 40;
        y += paragraph(p, lesson.title, title, margin, y, textWidth, QColor(0xff, 0xe0, 0x66)) + 16;
        if (p) {
            p->setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::DashLine));
            p->drawLine(QPointF(margin, y - 8), QPointF(width - margin, y - 8));
        }
        y += 12;
        y += paragraph(p, QStringLiteral("【例题】") + lesson.problem, body, margin, y, textWidth, Qt::white) + 14;
        if (!picture.isNull()) {
            // Smaller only: an enlarged drawing would look blurred on the board.
            QSizeF s = picture.size();
            // Example: a 1200×600 drawing must fit 720×320 (0.8 of the 900 px text width); the
            // smaller ratio 320/600 scales it to 640×320.
            if (s.width() > textWidth * 0.8 || s.height() > 320)
                s = s.scaled(QSizeF(textWidth * 0.8, 320), Qt::KeepAspectRatio);
            // The card is centred on the board with 12 px of white padding on each side of the
            // drawing.
            const QRectF card((width - s.width()) / 2 - 12, y, s.width() + 24, s.height() + 24);
            if (p) {
                p->setPen(Qt::NoPen);
                p->setBrush(Qt::white);
                p->drawRoundedRect(card, 14, 14);
                p->drawImage(QRectF(card.x() + 12, card.y() + 12, s.width(), s.height()), picture);
            }
            y += card.height() + 20;
        }
        y += paragraph(p, QStringLiteral("【分析与解】"), label, margin, y, textWidth, QColor(0x9c, 0xe6, 0xff)) + 4;
        int n = 0;
        for (const QString &step : lesson.steps)
            y += paragraph(p, QStringLiteral("%1．").arg(++n) + step, body, margin + 20, y, textWidth - 20, Qt::white) + 6;
        y += 14;
        // The answer is measured first without a painter so that its rounded frame can be painted
        // before the text that sits on top of it.
        const double answerHeight = paragraph(nullptr, QStringLiteral("答：") + lesson.answer, label, 0, 0, textWidth - 40, Qt::white);
        if (p) {
            p->setPen(QPen(QColor(0xff, 0xe0, 0x66), 3));
            p->setBrush(QColor(255, 255, 255, 28));
            p->drawRoundedRect(QRectF(margin, y, textWidth, answerHeight + 24), 16, 16);
        }
        paragraph(p, QStringLiteral("答：") + lesson.answer, label, margin + 20, y + 12, textWidth - 40, QColor(0xff, 0xe0, 0x66));
        // The extra 30 px leave room for the grade title, which is drawn inside the last 28 px.
        y += answerHeight + 24 + 30;
        if (p) {
            p->setFont(boardFont(20));
            p->setPen(QColor(255, 255, 255, 150));
            p->drawText(QRectF(margin, y - 28, textWidth, 26), Qt::AlignRight, gradeTitle);
        }
        return y + 10;
    };
    // The measuring pass fixes the image height, plus a 20 px bottom margin.
    const int height = int(paint(nullptr)) + 20;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x2f, 0x5d, 0x46));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The board's wooden frame.
    p.setPen(QPen(QColor(0xa8, 0x74, 0x3f), 14));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7, 7, width - 14, height - 14));
    paint(&p);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return bytes;
}

namespace {

QString escaped(const QString &s)
{
    return s.toHtmlEscaped();
}

// Only the title is escaped here; body goes in as given, so callers escape their own text. Both
// placeholders are filled in one arg call, so a '%' in the title is not treated as a placeholder.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
               "@page { size: A4; margin: 15mm; }"
               "body { font-family: 'Noto Serif CJK SC', 'Noto Sans CJK SC', serif; font-size: 17pt; color: #222;"
               " margin: 24px 36px; line-height: 1.7; }"
               "h1 { text-align: center; font-size: 24pt; margin: 8px 0 4px; }"
               ".info { text-align: center; font-size: 13pt; color: #555; margin-bottom: 18px; white-space: nowrap; }"
               ".blank { display: inline-block; width: 4em; border-bottom: 1px solid #999; }"
               ".problem { overflow: hidden; margin: 14px 0; page-break-inside: avoid; }"
               ".problem img { float: right; max-width: 40%; max-height: 260px; margin: 0 0 8px 16px; }"
               ".answer { color: #c62828; font-weight: bold; }"
               ".steps { color: #333; font-size: 15pt; margin-left: 2em; }"
               "</style></head><body><h1>%1</h1>%2</body></html>")
        .arg(escaped(title), body);
}

}

QByteArray paperArchive(const QString &title, const QList<ContentProblem> &problems, const QList<QByteArray> &pictures)
{
    QString body = QStringLiteral("<div class=\"info\">姓名：＿＿＿＿＿＿　　班级：＿＿＿＿＿＿　　得分：＿＿＿＿＿＿</div>");
    QList<ArchivePart> parts;
    for (int i = 0; i < problems.size(); ++i) {
        QString image;
        // value(i) yields empty bytes past the end of pictures, so the list may be shorter than
        // problems; problems without bytes get no image.
        if (!pictures.value(i).isEmpty()) {
            // The URL only has to match the part's Content-Location inside the archive, and its
            // number counts from 1 like the problems.
            const QString url = QStringLiteral("http://paper.qorivo/picture%1.png").arg(i + 1);
            parts.append({url, QStringLiteral("image/png"), pictures.at(i)});
            image = QStringLiteral("<img src=\"%1\">").arg(url);
        }
        body += QStringLiteral("<div class=\"problem\">%1<b>%2．</b>%3</div>")
                    .arg(image)
                    .arg(i + 1)
                    .arg(escaped(problems.at(i).text)
                             .replace(blankText(), QStringLiteral("（<span class=\"blank\"></span>）")));
    }
    return mhtml(page(title, body), parts);
}

QByteArray answerArchive(const QString &title, const QList<ContentProblem> &problems)
{
    QString body;
    for (int i = 0; i < problems.size(); ++i) {
        const ContentProblem &p = problems.at(i);
        body += QStringLiteral("<div class=\"problem\"><b>%1．</b><span class=\"answer\">答案：%2</span>"
                               "<div class=\"steps\">%3</div></div>")
                    .arg(i + 1)
                    .arg(escaped(splitAnswers(p.answers).join(QStringLiteral("，"))), escaped(p.solution));
    }
    return mhtml(page(title, body), {});
}

QByteArray mhtml(const QString &html, const QList<ArchivePart> &resources)
{
    const QByteArray boundary = "----=_QorivoPaper_0001";
    QByteArray out;
    out += "From: <Saved by Qorivo>\r\n";
    out += "Subject: paper\r\n";
    out += "MIME-Version: 1.0\r\n";
    // The boundary uses '-' and '_', which are not base64 characters, so no encoded line can be
    // mistaken for it.
    out += "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"" + boundary + "\"\r\n\r\n";
    auto part = [&](const QString &url, const QByteArray &type, const QByteArray &bytes) {
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + type + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Location: " + url.toUtf8() + "\r\n\r\n";
        const QByteArray b64 = bytes.toBase64();
        // Base64 is split into lines of 76 characters, the MIME line limit, each ended by CRLF.
        for (int i = 0; i < b64.size(); i += 76)
            out += b64.mid(i, 76) + "\r\n";
        out += "\r\n";
    };
    // The HTML page is always the first part, and the pictures follow in list order.
    part(QStringLiteral("http://paper.qorivo/index.html"), "text/html; charset=\"utf-8\"", html.toUtf8());
    for (const ArchivePart &r : resources)
        part(r.url, r.mimeType.toUtf8(), r.bytes);
    // The closing boundary ends with "--", which marks the end of the multipart body.
    out += "--" + boundary + "--\r\n";
    return out;
}

}
