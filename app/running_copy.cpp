// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/running_copy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <utility>

namespace varneth {
namespace {

// What a socket address holds of a path, its terminating zero left out.
constexpr qsizetype kMaxSocketPathBytes = 107;
// A request is one short line each way.
constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
constexpr qint64 kMaxRequestBytes = 64;
constexpr int kAnswerTimeoutMs = 5000;
constexpr unsigned long kRetryMs = 50;

bool FitsASocketAddress(const QString& path)
{
    return QFile::encodeName(path).size() <= kMaxSocketPathBytes;
}

}  // namespace

QString RunningCopySocketPath(const QString& lockPath)
{
    const QString beside = lockPath + QStringLiteral(".socket");
    if (FitsASocketAddress(beside))
        return beside;
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(lockPath), QCryptographicHash::Sha256);
    const QString name = QStringLiteral("varneth-analyzer-%1.socket").arg(QString::fromLatin1(hash.left(16).toHex()));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    const QString hashed = QDir(folder).filePath(name);
    return FitsASocketAddress(hashed) ? hashed : QDir(QStringLiteral("/tmp")).filePath(name);
}

RunningCopyServer::RunningCopyServer(const QString& socketPath, std::function<void()> show)
    : server_(new QLocalServer(this)), show_(std::move(show))
{
    // Only the user may ask, where the socket lies in a shared folder.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &RunningCopyServer::Answer);
    // What is there is a killed copy's socket: the caller holds the lock.
    QLocalServer::removeServer(socketPath);
    server_->listen(socketPath);
}

RunningCopyServer::~RunningCopyServer()
{
    // Closing removes the socket file, so the next start finds none.
    server_->close();
}

bool RunningCopyServer::Listening() const
{
    return server_->isListening();
}

void RunningCopyServer::Answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A line this long is no request: drop the caller.
                if (socket->bytesAvailable() > kMaxRequestBytes)
                    socket->abort();
                return;
            }
            const QByteArray request = socket->readLine(kMaxRequestBytes);
            if (request == kShowRequest) {
                if (show_)
                    show_();
                socket->write(kShownAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool AskRunningCopyToShow(const QString& socketPath, std::chrono::milliseconds patience)
{
    QDeadlineTimer deadline(patience);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            socket.write(kShowRequest);
            if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
                return false;
            while (!socket.canReadLine()) {
                if (!socket.waitForReadyRead(kAnswerTimeoutMs))
                    return false;
            }
            return socket.readLine(kMaxRequestBytes) == kShownAnswer;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
    }
}

}  // namespace varneth
