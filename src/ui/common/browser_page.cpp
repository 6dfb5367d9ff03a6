#include "ui/common/browser_page.h"

#include <QVBoxLayout>

#include "ui/common/web_views.h"

namespace qiming::ui {

BrowserPage::BrowserPage(QString browserName, QUrl startAddress, QWidget* parent)
    : QWidget(parent), browserName_(std::move(browserName)), startAddress_(std::move(startAddress)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void BrowserPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (browser_)
        return;
    browser_ = CreateWebViewOrNotice(browserName_, this);
    layout()->addWidget(browser_);
    if (startAddress_.isValid() && !startAddress_.isEmpty())
        OpenInWebView(browser_, startAddress_);
}

}  // namespace qiming::ui
