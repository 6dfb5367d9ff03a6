#include "remote/query_url.h"

namespace qiming::remote {

QUrl QueryServiceUrl(std::string_view base, std::string_view script) {
    QString text = QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())).trimmed();
    if (!text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive))
        text.prepend(QStringLiteral("http://"));
    if (!text.endsWith(QLatin1Char('/')))
        text.append(QLatin1Char('/'));
    text.append(QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())));
    QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.port() < 0)
        url.setPort(80);
    return url;
}

}  // namespace qiming::remote
