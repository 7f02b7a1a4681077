// Only one copy runs per user; a lock left by a crashed copy is taken over.
#include "shell/single_instance.h"
#include "tests/support/shell_test.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <signal.h>

namespace varneth::testing {
namespace {

class SingleInstance : public ::testing::Test {
protected:
    SingleInstance() { EnsureApplication(); }
    QString LockPath() const { return dir.filePath(QStringLiteral("varneth-analyzer.lock")); }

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

    QTemporaryDir dir;
};

using Outcome = SingleInstanceLock::Outcome;

TEST_F(SingleInstance, ASecondLockFailsWhileTheFirstIsHeld)
{
    SingleInstanceLock first(LockPath());
    ASSERT_EQ(first.TryAcquire(), Outcome::Acquired);
    SingleInstanceLock second(LockPath());
    EXPECT_EQ(second.TryAcquire(), Outcome::HeldByAnotherCopy);
    EXPECT_FALSE(second.Held());
}

TEST_F(SingleInstance, ALockLeftByADeadProcessIsTakenOver)
{
    QFile stale(LockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(DeadProcessId()) + "\nvarneth-analyzer\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    SingleInstanceLock lock(LockPath());
    EXPECT_EQ(lock.TryAcquire(), Outcome::Acquired);
}

// A lock file without an owner's id: one a copy is writing this moment, or
// one left by a copy that died before writing it.
TEST_F(SingleInstance, ALockFileWithoutAnOwnerBlocksOnlyWhileItIsNew)
{
    QFile empty(LockPath());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    SingleInstanceLock early(LockPath());
    EXPECT_EQ(early.TryAcquire(), Outcome::HeldByAnotherCopy);

    ASSERT_TRUE(empty.open(QIODevice::ReadWrite));
    ASSERT_TRUE(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    empty.close();
    SingleInstanceLock late(LockPath());
    EXPECT_EQ(late.TryAcquire(), Outcome::Acquired);
    EXPECT_TRUE(late.Held());
}

TEST_F(SingleInstance, ALockFileThatCannotBeMadeIsNotTakenForAnotherCopy)
{
    // The lock's folder is a plain file, so no lock file can be created in it.
    QFile plain(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    SingleInstanceLock lock(plain.fileName() + QStringLiteral("/varneth-analyzer.lock"));
    EXPECT_EQ(lock.TryAcquire(), Outcome::Unavailable);
}

// The program itself, run as the user would, with its per-user folders in
// the test's own directory.
class ProgramCopies : public SingleInstance {
protected:
    ~ProgramCopies() override
    {
        for (QProcess* process : processes_) {
            process->kill();
            process->waitForFinished();
            delete process;
        }
    }
    QProcess& Start()
    {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(VARNETH_BINARY_DIR "/bin/varneth-analyzer"), {});
        process->waitForStarted();
        processes_.push_back(process);
        return *process;
    }
    // Waits until the lock file names `process`.
    bool WaitForLockOf(const QProcess& process)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QFile file(LockPath());
            if (file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == process.processId())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

private:
    std::vector<QProcess*> processes_;
};

TEST_F(ProgramCopies, ASecondCopyEndsAtOnceAndACrashedCopyDoesNotBlockTheNext)
{
    QProcess& first = Start();
    ASSERT_TRUE(WaitForLockOf(first));

    QProcess& second = Start();
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first copy crashes and leaves its lock file behind.
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    first.waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(LockPath()));

    QProcess& third = Start();
    EXPECT_TRUE(WaitForLockOf(third));
    EXPECT_FALSE(third.waitForFinished(500));
    EXPECT_EQ(third.state(), QProcess::Running);
}

}  // namespace
}  // namespace varneth::testing
