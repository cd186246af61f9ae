#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The pictures of the game screens, drawn by code: board backgrounds, the thirty counting
// objects, the figure drawings and the sorting pictures. Each archive is a list of pictures by
// type and name; every drawing is a pure function of its name, so a build writes the same
// pictures each time.
namespace gamepictures {

struct Picture
{
    QString type;    // "JPG" or "png": the folder inside the archive
    QString name;    // "bg1", "NP3", "NPSan2", "daxiao5", ...
    QByteArray bytes;
};

// Object `id` 1..30 (1..12 the countable objects, 13..30 the distractors) drawn into `box`.
void paintObject(QImage &image, int id);
QString objectName(int id);   // the Chinese name, "显示器" ..

QImage boardBackground(int number);   // 1..15
QImage sortingPicture(const QString &name);   // "daxiao1" .. "changduan11"

// The archives: "bgshow.dll", "sys1.dll" .. "sys3.dll", "cjpx.dll".
QStringList archiveNames();
QList<Picture> archivePictures(const QString &archive);

}
