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
    explicit SingleInstanceLock(const QString& lockPath = DefaultPath());

    // True when this process now holds the lock; false while another live
    // copy holds it.
    bool TryAcquire();
    bool Held() const { return lock_->isLocked(); }

    // $XDG_RUNTIME_DIR/varneth-analyzer.lock, or the temporary folder with
    // the user's id when there is no runtime folder.
    static QString DefaultPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace varneth
