// The lock that guards a history: one holder at a time, a dead holder's lock
// taken over, and one lock for every name of the same file.
#include "history/history_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varneth {
namespace {

class HistoryLockTest : public ::testing::Test {
protected:
    QString HistoryPath() const { return dir.filePath(QStringLiteral("history.csv")); }
    QString LockPath() const { return dir.filePath(QStringLiteral("history.csv.lock")); }

    // The id of a process that has ended.
    static qint64 DeadProcessId()
    {
        QProcess process;
        process.start(QStringLiteral("/bin/true"), {});
        process.waitForStarted();
        const qint64 pid = process.processId();
        process.waitForFinished();
        return pid;
    }

    // A lock file whose owner has ended, as a killed copy leaves it.
    void WriteDeadOwnersLock() const
    {
        QFile stale(LockPath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray::number(DeadProcessId()) + "\nvarneth-analyzer\n" +
                    QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
    }

    QTemporaryDir dir;
};

using Outcome = HistoryLock::Outcome;

TEST_F(HistoryLockTest, ASecondLockFailsWhileTheFirstIsHeld)
{
    HistoryLock first(HistoryPath());
    ASSERT_EQ(first.TryAcquire(), Outcome::Acquired);
    EXPECT_EQ(first.LockPath(), LockPath());
    HistoryLock second(HistoryPath());
    EXPECT_EQ(second.TryAcquire(), Outcome::HeldByAnotherCopy);
    EXPECT_FALSE(second.Held());
}

TEST_F(HistoryLockTest, ALockLeftByADeadProcessIsTakenOver)
{
    WriteDeadOwnersLock();
    HistoryLock lock(HistoryPath());
    EXPECT_EQ(lock.TryAcquire(), Outcome::Acquired);
}

// A copy killed while it was taking over a dead one's lock leaves the
// takeover's own guard file behind, empty; it blocks only while it is new.
TEST_F(HistoryLockTest, AnEmptyTakeoverGuardLeftByAKilledCopyBlocksOnlyWhileItIsNew)
{
    WriteDeadOwnersLock();
    QFile guard(LockPath() + QStringLiteral(".rmlock"));
    ASSERT_TRUE(guard.open(QIODevice::WriteOnly));
    guard.close();
    HistoryLock early(HistoryPath());
    EXPECT_EQ(early.TryAcquire(), Outcome::HeldByAnotherCopy);

    ASSERT_TRUE(guard.open(QIODevice::ReadWrite));
    ASSERT_TRUE(guard.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    guard.close();
    HistoryLock late(HistoryPath());
    EXPECT_EQ(late.TryAcquire(), Outcome::Acquired);
}

// A lock file without an owner's id: one a copy is writing this moment, or
// one left by a copy that died before writing it.
TEST_F(HistoryLockTest, ALockFileWithoutAnOwnerBlocksOnlyWhileItIsNew)
{
    QFile empty(LockPath());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    HistoryLock early(HistoryPath());
    EXPECT_EQ(early.TryAcquire(), Outcome::HeldByAnotherCopy);

    ASSERT_TRUE(empty.open(QIODevice::ReadWrite));
    ASSERT_TRUE(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    empty.close();
    HistoryLock late(HistoryPath());
    EXPECT_EQ(late.TryAcquire(), Outcome::Acquired);
    EXPECT_TRUE(late.Held());
}

TEST_F(HistoryLockTest, ALockFileThatCannotBeMadeIsNotTakenForAnotherCopy)
{
    // The lock's folder is a plain file, so no lock file can be created in it.
    QFile plain(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    HistoryLock lock(plain.fileName() + QStringLiteral("/history.csv"));
    EXPECT_EQ(lock.TryAcquire(), Outcome::Unavailable);
}

// Every name of one history file meets the same lock.
TEST_F(HistoryLockTest, AHistoryReachedThroughALinkedFolderMeetsTheSameLock)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("link"))));
    HistoryLock first(dir.filePath(QStringLiteral("real/history.csv")));
    ASSERT_EQ(first.TryAcquire(), Outcome::Acquired);
    HistoryLock second(dir.filePath(QStringLiteral("link/../link/history.csv")));
    EXPECT_EQ(second.LockPath(), first.LockPath());
    EXPECT_EQ(second.TryAcquire(), Outcome::HeldByAnotherCopy);
}

}  // namespace
}  // namespace varneth
