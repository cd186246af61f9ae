#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Hand-written questions: plain text files under content/questions/ that a teacher can edit.
//
//     # A comment line
//     关键词: 位置, 上下, 前后, 左右
//     册: 1-2
//
//     判断: 小明面对黑板坐着，黑板在他的前面。
//     答案: √
//     提示: 面对的方向就是前面。
//
//     选择: 下面的物体中，能滚动的是（　　）。
//     A: 魔方
//     B: 乒乓球
//     C: 牙膏盒
//     答案: B
//     难度: 2
//
//     填空: 太阳从（　　）方升起。
//     答案: 东
//
// The header says which sections the file serves: sections whose name (or whose unit's name)
// contains one of the keywords (separated by commas; a keyword may hold "、"), in the volumes given (a range "1-2" or a single volume "5").
// A question starts with 填空, 选择 or 判断 and ends at the next blank line. A fill-in text marks
// each blank with "（　　）"; several blanks are answered in order, joined by "，". Optional lines:
// 也对 (other forms that are equally right, separated by "｜"), 提示 (the hint), 难度 (1..5, default 2), 图 (a picture: "钟 3:30", "图形 三角形", "立体 圆柱",
// "角 120").
namespace bank {

struct HandQuestion
{
    int type = 0;              // 0 fill-in, 1 choice, 2 true/false
    QString text;
    QStringList options;       // choice options without labels
    QString answer;            // fill-in text, "A".."D", or "√"/"×"
    QStringList alsoRight;     // other equally right fill-in forms
    QString hint;
    int level = 2;
    QString picture;           // the 图 line, empty for none
    int line = 0;              // where the question starts in its file
};

struct QuestionFile
{
    QString fileName;
    QStringList keywords;
    int fromVolume = 1;
    int toVolume = 12;
    QList<HandQuestion> questions;

    // True when the file serves the section.
    bool serves(int volume, const QString &unitName, const QString &sectionName) const;
    // True when the section's own name holds a keyword (a closer match than its unit's name).
    bool servesBySection(int volume, const QString &sectionName) const;
};

// Parses one file's text. False with `error` = "<line>: <what>" when it is malformed: an unknown
// key, a question without its answer, a choice without 2..4 options, or an answer outside them.
bool parseQuestionFile(const QString &text, QuestionFile &file, QString *error);

// Reads every *.txt file under `folder` (sorted by name). Faulty files add "<file>:<line>: <what>"
// to `errors` and are left out.
QList<QuestionFile> loadQuestionFiles(const QString &folder, QStringList *errors);

// The picture a 图 line describes, as PNG bytes; empty when the line is not understood.
QByteArray pictureFor(const QString &recipe);

}
