#pragma once

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>

#include "Report.h"
#include "DataModule.h"
#include "TestSupport.h"

// A small question bank and catalogue in a temporary Data folder, the data module opened on it,
// messages and reports recorded.
//
// Catalogue of volume 1 (every other volume has one unit of one section):
//   unit 1 "数一数": sections 1 "数一数", 2 "比一比", 3 "分一分"
//   unit 2 "位置":   section 1 "上下前后"
//   unit 3 "认识图形": sections 1 "立体图形", 2 "平面图形"
class CollectionFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    struct Question
    {
        int volume = 1;
        int unit = 1;
        int section = 1;
        QString text = QStringLiteral("1＋1＝（  ）");
        QString answer = QStringLiteral("2");
        int type = 0;
        QString favourite = QStringLiteral("1");
        QString category = QStringLiteral("1");
        QString note = {};
        QStringList options = {};
        int difficulty = 1;
    };
    // Inserts a row and returns its 编号.
    qint64 add(const Question &q);
    // `count` favourites of volume 1, unit 1, section `section`, texts "题<n>" and answers "<n>".
    void addMany(int count, int section = 1, const QString &category = QStringLiteral("1"));
    QString favouriteOf(qint64 number, int volume = 1);
    int favouriteCount(int volume = 1);

    QString lastText() const { return recorders->messages.lastText(); }
    RecordingMessages &messages() { return recorders->messages; }

    std::unique_ptr<testsupport::TempDataRoot> root;
    std::unique_ptr<testsupport::ScopedRecorders> recorders;
    std::unique_ptr<DataModule> dm;
    RecordingReports reports;
    ReportPreview::Backend *previousReports = nullptr;
};
