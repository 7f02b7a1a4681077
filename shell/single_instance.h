#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace varneth {

// The per-user lock that keeps a second copy of the program from running.
// The lock file holds the owner's process id; a lock left by a copy that
// died without unlocking is taken over, since its process is gone.
class SingleInstanceLock {
public:
    enum class Outcome {
        Acquired,          // this process now holds the lock
        HeldByAnotherCopy, // a live copy holds it: this one must end
        Unavailable,       // no lock file can be made here (missing or read-only folder)
    };

    explicit SingleInstanceLock(const QString& lockPath = DefaultPath());

    // Takes the lock unless another live copy holds it. Only
    // HeldByAnotherCopy means another copy runs: when the lock file cannot
    // be made the program runs unguarded rather than never starting.
    Outcome TryAcquire();
    bool Held() const { return lock_->isLocked(); }

    // $XDG_RUNTIME_DIR/varneth-analyzer.lock, or the temporary folder with
    // the user's id when there is no runtime folder.
    static QString DefaultPath();

private:
    bool IsUnreadableAndOld() const;

    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace varneth
