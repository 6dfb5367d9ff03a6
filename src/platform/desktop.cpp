#include "platform/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace qiming::platform {

bool SystemDesktop::OpenAddress(const QString& address) {
    QUrl url = QUrl::fromUserInput(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace qiming::platform
