#pragma once
// The interface of the browser-box plugin. The web engine is large and slow to load, so
// the program does not link it: the plugin that does is loaded the first time a browser
// box is shown (see web_views.h).
#include <QtPlugin>

class QWidget;

namespace qiming::ui {

class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    // A web browser widget (a QWebEngineView: property "url", signal loadFinished(bool)).
    virtual QWidget* CreateWebView(QWidget* parent) = 0;
};

}  // namespace qiming::ui

#define QIMING_WEB_VIEW_FACTORY_IID "org.qiming.WebViewFactory/1.0"
Q_DECLARE_INTERFACE(qiming::ui::WebViewFactory, QIMING_WEB_VIEW_FACTORY_IID)
