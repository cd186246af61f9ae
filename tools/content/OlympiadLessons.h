#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "OlympiadContent.h"

// The worked examples and stored papers of the olympiad centre.
//
// content/olympiad/lessons<N>.txt lists a grade's lessons in order; a lesson with a worked
// example carries it:
//
//     讲：第1讲　数线段
//     题：一条线段上有4个点，一共有几条线段？
//     图：线段 4
//     步：从A出发：AB、AC、AD，3条。
//     步：...
//     答：3＋2＋1＝6（条）
//     讲：第2讲　...
namespace olympiad {

struct Lesson
{
    QString title;
    QString problem;
    QString picture;      // as in the problem files; empty when none
    QStringList steps;
    QString answer;
    bool hasExample() const { return !problem.isEmpty(); }
};

QList<Lesson> readLessonFile(const QString &path, QStringList *problems);

// The lesson picture: the example written out as on a blackboard (title, problem, picture,
// numbered steps, answer), PNG bytes about 1000 pixels wide.
QByteArray lessonPicture(const Lesson &lesson, const QString &gradeTitle);

// A stored paper and its answer sheet as MHTML web archives (HTML with its pictures inside),
// laid out for A4. `pictures` holds each problem's PNG (empty when none).
QByteArray paperArchive(const QString &title, const QList<ContentProblem> &problems, const QList<QByteArray> &pictures);
QByteArray answerArchive(const QString &title, const QList<ContentProblem> &problems);

// The archive of one HTML page and its resources, each named by the URL the page uses for it.
struct ArchivePart
{
    QString url;
    QString mimeType;
    QByteArray bytes;
};
QByteArray mhtml(const QString &html, const QList<ArchivePart> &resources);

}
