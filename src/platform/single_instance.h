#pragma once
// One running copy of the program per data folder: a lock file in that folder.
#include <QLockFile>
#include <QString>

#include <memory>

namespace qiming::platform {

class SingleInstance {
public:
    // Tries to take the lock `lockName` in `folder`; IsFirst() tells whether it was taken.
    // A lock left behind by a crashed copy is taken over.
    SingleInstance(const QString& folder, const QString& lockName = QStringLiteral("qiming.lock"));
    bool IsFirst() const { return first_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace qiming::platform
