// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock that guards a history: one holder at a time, a dead holder's lock
// taken over, and one lock for every name of the same file.
#include "history/history_lock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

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
    void WriteDeadOwnersLock(const QString& path) const
    {
        QFile stale(path);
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
    WriteDeadOwnersLock(LockPath());
    HistoryLock lock(HistoryPath());
    EXPECT_EQ(lock.TryAcquire(), Outcome::Acquired);
}

// What a copy killed between creating a lock file and writing its id into
// it leaves: the lock file, or the guard file QLockFile makes while taking
// over a dead owner's lock, or a guard of that guard, made by a copy taking
// over from one killed during its own takeover. No process holds it, so it
// is taken over at once, with the dead owners' files above it.
struct OwnerlessFile {
    const char* name;
    const char* suffix;  // after the history's name
    int deadOwners;      // the lock and guards above it, left by dead owners
};

class OwnerlessLockFile : public HistoryLockTest, public ::testing::WithParamInterface<OwnerlessFile> {
protected:
    QString OwnerlessPath() const { return dir.filePath(QStringLiteral("history.csv") + GetParam().suffix); }
    void SetUp() override
    {
        QString above = LockPath();
        for (int k = 0; k < GetParam().deadOwners; ++k, above += QStringLiteral(".rmlock"))
            WriteDeadOwnersLock(above);
        QFile empty(OwnerlessPath());
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
};

TEST_P(OwnerlessLockFile, IsTakenOverAtOnce)
{
    HistoryLock lock(HistoryPath());
    EXPECT_EQ(lock.TryAcquire(), Outcome::Acquired);
    EXPECT_TRUE(lock.Held());
}

// A copy that has just created the file holds it locked while it writes.
TEST_P(OwnerlessLockFile, IsNotTakenOverWhileALiveProcessHoldsIt)
{
    const int fd = ::open(QFile::encodeName(OwnerlessPath()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    HistoryLock lock(HistoryPath());
    EXPECT_EQ(lock.TryAcquire(), Outcome::HeldByAnotherCopy);
    EXPECT_TRUE(QFile::exists(OwnerlessPath()));
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(LeftByAKilledCopy, OwnerlessLockFile,
                         ::testing::Values(OwnerlessFile{"Lock", ".lock", 0},
                                           OwnerlessFile{"TakeoverGuard", ".lock.rmlock", 1},
                                           OwnerlessFile{"GuardOfAGuard", ".lock.rmlock.rmlock", 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HistoryLockTest, ALockFileThatCannotBeMadeIsNotTakenForAnotherCopy)
{
    // The lock's folder is a plain file, so no lock file can be created in it.
    QFile plain(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    HistoryLock lock(plain.fileName() + QStringLiteral("/history.csv"));
    EXPECT_EQ(lock.TryAcquire(), Outcome::Unavailable);
    // The path and the system's reason.
    EXPECT_EQ(lock.FailureReason(),
              QStringLiteral("its lock file %1 cannot be made: %2")
                  .arg(lock.LockPath(), QString::fromLocal8Bit(std::strerror(ENOTDIR))));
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
