#pragma once
// Opening addresses with the user's default handler (web browser, mail program),
// behind an interface so tests can record instead of launching anything.
#include <QString>
#include <QStringList>

namespace qiming::platform {

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens an address with its default handler; false when nothing could open it.
    virtual bool OpenAddress(const QString& address) = 0;
};

// The real desktop: QDesktopServices.
class SystemDesktop final : public Desktop {
public:
    bool OpenAddress(const QString& address) override;
};

// Records the addresses instead of opening them.
class RecordingDesktop final : public Desktop {
public:
    bool OpenAddress(const QString& address) override {
        opened.append(address);
        return true;
    }
    QStringList opened;
};

}  // namespace qiming::platform
