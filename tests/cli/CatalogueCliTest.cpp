/*
 * Runs the built command line's "catalogue" command and pins its output counts: one line per
 * volume, one per section with "--sections", fewer with an "--edition" filter, and exit code 2 for
 * an unknown edition or command.
 */
#include <gtest/gtest.h>

#include "CliSupport.h"

TEST(CliCatalogue, PrintsEveryVolumeAndSection)
{
    QString out;
    ASSERT_EQ(runCli({QStringLiteral("catalogue")}, &out), 0);
    const QStringList volumes = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Each non-empty output line is one volume, as tab-separated edition, volume, unit count and
    // section count.
    ASSERT_EQ(volumes.size(), 36);
    // 人教版 一年级上: 8 units, 20 sections.
    EXPECT_TRUE(volumes.contains(QStringLiteral("人民教育出版社\t一年级上\t8\t20"))) << out.toStdString();

    ASSERT_EQ(runCli({QStringLiteral("catalogue"), QStringLiteral("--sections")}, &out), 0);
    EXPECT_EQ(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 784);

    ASSERT_EQ(runCli({QStringLiteral("catalogue"), QStringLiteral("--edition"), QStringLiteral("北京师范大学出版社")}, &out), 0);
    EXPECT_EQ(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 12);
}

TEST(CliCatalogue, BadArgumentsExitWithTwo)
{
    QString err;
    // An edition not in the catalogue exits 2 and explains why on standard error.
    EXPECT_EQ(runCli({QStringLiteral("catalogue"), QStringLiteral("--edition"), QStringLiteral("某出版社")}, nullptr, &err), 2);
    EXPECT_FALSE(err.trimmed().isEmpty());
    // An unknown command also exits 2; no streams are captured here.
    EXPECT_EQ(runCli({QStringLiteral("no-such-command")}), 2);
}
