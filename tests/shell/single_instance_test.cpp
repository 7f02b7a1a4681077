// Only one copy runs per user; a lock left by a crashed copy is taken over.
#include "shell/single_instance.h"
#include "tests/shell/shell_test_support.h"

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

TEST_F(SingleInstance, ASecondLockFailsWhileTheFirstIsHeld)
{
    SingleInstanceLock first(LockPath());
    ASSERT_TRUE(first.TryAcquire());
    SingleInstanceLock second(LockPath());
    EXPECT_FALSE(second.TryAcquire());
}

TEST_F(SingleInstance, ALockLeftByADeadProcessIsTakenOver)
{
    QFile stale(LockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(DeadProcessId()) + "\nvarneth-analyzer\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    SingleInstanceLock lock(LockPath());
    EXPECT_TRUE(lock.TryAcquire());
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
