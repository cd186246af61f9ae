#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Lesson texts: one plain-text file per topic under content/courseware/ that a teacher can edit
// without touching code. A file names the question-bank topics it teaches and holds the pages:
//
//     # 课件：20以内的进位加法
//     题型: add, addsub
//     小节: 观察物体            (optional: sections taught here whatever their topic)
//
//     [讲解]
//     适用: 9加几, add          (optional: words of a section's name, or topic ids)
//     册: 1-2                   (optional: the volumes it suits)
//     标题: 凑十法
//     文字: 9＋4，先从4里分出1给9，凑成10，再算10＋3。
//     图: tenframe 9 4          (a moving picture and its numbers)
//     值: 3, 5, 2               (optional: the picture's values)
//     词: 三角形, 圆            (optional: the picture's words)
//     说明: 9＋4＝13           (optional: the line under the picture)
//
//     [例题]
//     适用: 9加几
//     册: 1-2
//     例: 9＋5＝？
//     步: 把5分成1和4。
//     步: 9＋1＝10，10＋4＝14。
//     例: 小明有9个苹果，妈妈又给他3个，一共有几个？
//     步: 9＋3＝12（个）
//     试: 9＋8＝？
//     答: 17
//
// A [例题] block holds two worked examples (例 with its 步 lines) and one 试一试 question (试 with
// its 答). Every arithmetic relation written in a text ("9＋1＝10") is checked, and a 试 question
// ending in "＝？" must have the computed value as its answer.
namespace lessons {

struct IdeaPage
{
    QStringList suits;     // section words or topic ids; empty = any section of the file
    int fromVolume = 1, toVolume = 12;
    QString heading, text, picture, caption;
    QList<double> numbers;   // a, b, c of the picture
    QList<double> values;
    QStringList words;
    int line = 0;
};

struct Example
{
    QString question;
    QStringList steps;
};

struct ExampleSet
{
    QStringList suits;
    int fromVolume = 1, toVolume = 12;
    QList<Example> examples;   // two
    QString tryQuestion, tryAnswer;
    int line = 0;
};

struct TopicFile
{
    QString fileName;
    QString title;
    QStringList topics;        // question-bank topic ids taught here
    QStringList sectionWords;  // sections (or units) whose name holds one of these come here first
    QList<IdeaPage> ideas;
    QList<ExampleSet> sets;
};

// Parses one file; faults ("<file>:<line>: <what>") are appended to `errors`.
TopicFile parseTopicFile(const QString &fileName, const QString &text, QStringList &errors);
// Every *.txt of the folder, sorted by name.
QList<TopicFile> loadTopicFolder(const QString &folder, QStringList &errors);

// Faults of the arithmetic in a file's texts (relations that do not hold, wrong 试 answers).
QStringList arithmeticFaults(const TopicFile &file);

// The picture kinds the lesson pieces draw.
const QStringList &pictureKinds();

// One section of the catalogue and what its lesson is made of.
struct SectionPlace
{
    QString edition;      // BanBen
    int volume = 1;
    QString unitName;
    QString sectionName;
};

struct LessonPlan
{
    const TopicFile *file = nullptr;
    QList<const IdeaPage *> ideas;   // one or two
    const ExampleSet *set = nullptr;
    // How the examples were chosen: "section", "unit", "topic", "file" (any section), or as a last
    // resort "other" (written for other sections) and "volume" (written for other volumes).
    QString matchedBy;
};

// Chooses the pages of sections from the topic files. Sections that share the same candidates
// take them in turn, so neighbouring sections show different examples.
class LessonPlanner
{
public:
    explicit LessonPlanner(const QList<TopicFile> &files) : m_files(files) {}
    // False (with `error`) when no file teaches the section's topic or none of its pages suit it.
    bool plan(const SectionPlace &place, LessonPlan &out, QString *error = nullptr);

private:
    const QList<TopicFile> &m_files;
    QHash<QString, int> m_turns;
};

// The QML text of a section's lesson movie, and of a volume's overview (its list's heading).
QByteArray lessonQml(const SectionPlace &place, const LessonPlan &plan);
QByteArray overviewQml(const QString &heading, const QStringList &unitNames);

}
