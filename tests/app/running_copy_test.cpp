// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second start reaches the running copy over a local socket named after the
// history's lock; a socket left by a killed copy is taken over.
#include "app/running_copy.h"
#include "tests/support/gui_application.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace varneth::testing {
namespace {

using namespace std::chrono_literals;

class RunningCopy : public ::testing::Test {
protected:
    RunningCopy() { EnsureApplication(); }

    QString SocketPath() const { return RunningCopySocketPath(dir.filePath(QStringLiteral("history.csv.lock"))); }

    // Asks at `socketPath` from a thread of its own while this one runs the
    // event loop, as the running copy's does.
    static bool AskWhileServing(const QString& socketPath, std::chrono::milliseconds patience = 3000ms)
    {
        std::future<bool> answer = std::async(
            std::launch::async, [&socketPath, patience] { return AskRunningCopyToShow(socketPath, patience); });
        while (answer.wait_for(10ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        return answer.get();
    }

    QTemporaryDir dir;
};

TEST_F(RunningCopy, TheSocketLiesBesideTheLockWhileItsPathFitsASocketAddress)
{
    const QString lock = dir.filePath(QStringLiteral("history.csv.lock"));
    EXPECT_EQ(RunningCopySocketPath(lock), lock + QStringLiteral(".socket"));
}

TEST_F(RunningCopy, ADeepLockGetsAHashedNameThatFitsAndIsItsOwn)
{
    const QString deep = dir.filePath(QString(120, QLatin1Char('d')) + QStringLiteral("/history.csv.lock"));
    const QString other = dir.filePath(QString(121, QLatin1Char('d')) + QStringLiteral("/history.csv.lock"));
    const QString socket = RunningCopySocketPath(deep);
    EXPECT_LE(QFile::encodeName(socket).size(), 107) << socket.toStdString();
    EXPECT_TRUE(QFileInfo(socket).fileName().startsWith(QStringLiteral("varneth-analyzer-"))) << socket.toStdString();
    EXPECT_EQ(RunningCopySocketPath(deep), socket);
    EXPECT_NE(RunningCopySocketPath(other), socket);
}

TEST_F(RunningCopy, ARequestRunsTheShowingOnceAndIsAnswered)
{
    int shown = 0;
    RunningCopyServer server(SocketPath(), [&shown] { ++shown; });
    ASSERT_TRUE(server.Listening());
    EXPECT_TRUE(AskWhileServing(SocketPath()));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(AskWhileServing(SocketPath()));
    EXPECT_EQ(shown, 2);
}

TEST_F(RunningCopy, ASocketLeftByAKilledCopyIsTakenOver)
{
    // A socket bound and never closed by its process, as one killed leaves it.
    const QByteArray path = QFile::encodeName(SocketPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(SocketPath()));
    EXPECT_FALSE(AskRunningCopyToShow(SocketPath(), 0ms)) << "nobody listens on the stale socket";

    int shown = 0;
    RunningCopyServer server(SocketPath(), [&shown] { ++shown; });
    ASSERT_TRUE(server.Listening());
    EXPECT_TRUE(AskWhileServing(SocketPath()));
    EXPECT_EQ(shown, 1);
}

TEST_F(RunningCopy, WithNoRunningCopyTheAskGivesUpAfterItsPatience)
{
    EXPECT_FALSE(AskRunningCopyToShow(SocketPath(), 200ms));
    EXPECT_FALSE(QFileInfo::exists(SocketPath()));
}

TEST_F(RunningCopy, TheSocketGoesWithTheServer)
{
    {
        RunningCopyServer server(SocketPath(), [] {});
        ASSERT_TRUE(server.Listening());
        EXPECT_TRUE(QFileInfo::exists(SocketPath()));
    }
    EXPECT_FALSE(QFileInfo::exists(SocketPath()));
}

}  // namespace
}  // namespace varneth::testing
