#pragma once
// One request of the page client, from sending to handing back the result: it fills
// the request lines, sends, reads the body within the cap, stores the cookies the
// response sets and ends at the reply or at the time limit, whichever comes first.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "web/page_client.h"

class QNetworkReply;
class QNetworkRequest;

namespace qiming::web {

class PageRequest : public QObject {
    Q_OBJECT
public:
    PageRequest(PageClient& client, std::string url, PageOptions options, QObject* context,
                PageClient::Continuation then);
    void Run();

private:
    QNetworkRequest BuildRequest() const;
    void AddStoredCookies(QNetworkRequest& request) const;
    void Send(const QNetworkRequest& request);
    void OnReadyRead();
    void Finish(bool timedOut);
    PageResult ReadResult() const;
    std::string ResponseHeaderBlock() const;

    HostCookieStore& cookies_;
    std::string url_;
    PageOptions options_;
    QPointer<QObject> context_;
    bool hasContext_;
    PageClient::Continuation then_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QTimer timeLimit_;
    QByteArray body_;
    bool finished_ = false;
};

}  // namespace qiming::web
