#include <gtest/gtest.h>

#include "CliSupport.h"

// The whole check of the built courseware runs in the courseware suite (CoursewareCheck); here
// only what the command line itself adds.
TEST(CliCourseware, BadArgumentsExitWithTwo)
{
    QString err;
    EXPECT_EQ(runCli({QStringLiteral("courseware")}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("check"))) << err.toStdString();
    EXPECT_EQ(runCli({QStringLiteral("courseware"), QStringLiteral("check"), QStringLiteral("--edition"),
                      QStringLiteral("pep")}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("pep"))) << err.toStdString();
    EXPECT_EQ(runCli({QStringLiteral("courseware"), QStringLiteral("check"), QStringLiteral("--fast")}), 2);
}
