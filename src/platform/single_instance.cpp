#include "platform/single_instance.h"

#include <QDir>

namespace qiming::platform {

SingleInstance::SingleInstance(const QString& folder, const QString& lockName)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(lockName))) {
    lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
    first_ = lock_->tryLock(0);
}

}  // namespace qiming::platform
