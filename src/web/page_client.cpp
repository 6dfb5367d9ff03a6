#include "web/page_client.h"

#include "core/text.h"
#include "web/page_request.h"
#include "web/url.h"

namespace qiming::web {

const std::string& TimeoutPageText() {
    static const std::string text = core::Utf8ToGbk(
        "超时返回，指定网站不能访问，或者你的网络出现问题，你可以把参数中的＂超时返回＂的值设置长一些。");
    return text;
}

PageClient::PageClient(QObject* parent) : QObject(parent) {}

int PageClient::RequestsInFlight() const {
    return static_cast<int>(findChildren<PageRequest*>(Qt::FindDirectChildrenOnly).size());
}

void PageClient::FetchPage(std::string_view url, PageOptions options, QObject* context, Continuation then) {
    auto* request = new PageRequest(*this, NormalisePageUrl(url), std::move(options), context, std::move(then));
    request->Run();
}

}  // namespace qiming::web
