/*
 * Checks two start-up rules against temporary homes and random keys. AppPaths::userDataDir always
 * answers with a "Qorivo" folder: it moves a lower-case "qorivo" folder into that place with its
 * files, but leaves both alone when "Qorivo" already exists. SingleInstance gives one copy per
 * key: a second copy's start fails and raises activationRequested in the first. The lock and its
 * socket in the temp folder go when the first copy is destroyed. A stale file left in the socket's
 * place does not block a new first copy. keyFor derives the key from the folder path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include "AppPaths.h"
#include "SingleInstance.h"
#include "TestSupport.h"

namespace {

// An unreadable or missing file gives an empty array, so it never matches the non-empty texts the
// tests expect.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(UserDataFolder, IsQorivoWhateverTheApplicationNameAndTakesOverTheLowerCaseFolder)
{
    testsupport::ScopedUserData home;
    // The test program's own name would give "test_app": the folder does not follow it.
    EXPECT_EQ(AppPaths::userDataDir(), home.path(QStringLiteral("Qorivo")));

    // A folder an older build wrote under the lower-case name moves, with the pupil's files.
    ASSERT_TRUE(home.write(QStringLiteral("qorivo/self/默认用户.mat"), "records"));
    ASSERT_TRUE(home.write(QStringLiteral("qorivo/self/Set.ini"), "[BasicSet]\n"));
    // Asking for the folder is what triggers the move; the later checks see the files under
    // "Qorivo" and no "qorivo" left.
    EXPECT_EQ(AppPaths::userDataDir(), home.path(QStringLiteral("Qorivo")));
    EXPECT_EQ(contents(home.path(QStringLiteral("Qorivo/self/默认用户.mat"))), QByteArray("records"));
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("Qorivo/self/Set.ini"))));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("qorivo"))));
}

// With both folders present, "Qorivo" keeps "newer" and the lower-case folder keeps "older"
// untouched.
TEST(UserDataFolder, AnExistingQorivoFolderIsNeverReplaced)
{
    testsupport::ScopedUserData home;
    ASSERT_TRUE(home.write(QStringLiteral("Qorivo/self/默认用户.mat"), "newer"));
    ASSERT_TRUE(home.write(QStringLiteral("qorivo/self/默认用户.mat"), "older"));
    EXPECT_EQ(AppPaths::userDataDir(), home.path(QStringLiteral("Qorivo")));
    EXPECT_EQ(contents(home.path(QStringLiteral("Qorivo/self/默认用户.mat"))), QByteArray("newer"));
    EXPECT_EQ(contents(home.path(QStringLiteral("qorivo/self/默认用户.mat"))), QByteArray("older"));
}

QString uniqueKey()
{
    // Twelve characters of a fresh UUID give every test its own key, so runs side by side or a
    // crashed earlier run do not share a lock.
    return QStringLiteral("qorivo-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

TEST(SingleInstance, ASecondCopyAsksTheFirstToComeForwardAndLeaves)
{
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.start());
    EXPECT_TRUE(first.isPrimary());
    // The spy is attached before the second copy knocks, so the signal cannot be missed.
    QSignalSpy raised(&first, &SingleInstance::activationRequested);

    {
        SingleInstance second(key);
        EXPECT_FALSE(second.start());
        EXPECT_FALSE(second.isPrimary());
    }
    // The second copy has already been destroyed at the end of its block; the wait spins the event
    // loop up to five seconds for the first copy to hear it.
    ASSERT_TRUE(raised.wait(5000));
    EXPECT_EQ(raised.count(), 1);

    // Another copy of another pupil's folder runs side by side.
    SingleInstance elsewhere(uniqueKey());
    EXPECT_TRUE(elsewhere.start());
}

TEST(SingleInstance, TheLockIsFreeAgainWhenTheFirstCopyEnds)
{
    const QString key = uniqueKey();
    {
        SingleInstance first(key);
        ASSERT_TRUE(first.start());
    }
    // The socket went with it.
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + QLatin1Char('/') + key));
    SingleInstance next(key);
    EXPECT_TRUE(next.start());
}

TEST(SingleInstance, ASocketLeftByACopyThatDiedIsReplacedAndOnlyItsUserMayKnock)
{
    const QString key = uniqueKey();
    const QString socketPath = QDir::tempPath() + QLatin1Char('/') + key;
    // A file where the socket belongs, as a copy that died leaves it (its lock is not held).
    {
        // A plain file with no lock held stands where a socket would be.
        QFile left(socketPath);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    SingleInstance first(key);
    ASSERT_TRUE(first.start());
    const QFileInfo socket(socketPath);
    // None of the group or other read and write bits may be set on the new socket, so only its
    // owner can connect.
    EXPECT_EQ(socket.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                      | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QSignalSpy raised(&first, &SingleInstance::activationRequested);
    // Each of the two later copies knocks once; the loop waits up to five seconds per wait until
    // both signals have arrived.
    for (int i = 0; i < 2; ++i) {
        SingleInstance later(key);
        EXPECT_FALSE(later.start());
    }
    while (raised.count() < 2)
        ASSERT_TRUE(raised.wait(5000));
    EXPECT_EQ(raised.count(), 2);
}

TEST(SingleInstance, TheKeyBelongsToTheUserAndTheFolder)
{
    QTemporaryDir a, b;
    // A trailing "/." gives the same key, so the path is normalised before the key is formed,
    // while two different folders differ.
    EXPECT_EQ(SingleInstance::keyFor(a.path()), SingleInstance::keyFor(a.path() + QStringLiteral("/.")));
    EXPECT_NE(SingleInstance::keyFor(a.path()), SingleInstance::keyFor(b.path()));
    EXPECT_TRUE(SingleInstance::keyFor(a.path()).startsWith(QStringLiteral("qorivo-")));
}

}
