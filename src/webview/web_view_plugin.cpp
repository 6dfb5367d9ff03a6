// The browser-box plugin: QWebEngineView behind the program's WebViewFactory interface.
#include <QCoreApplication>
#include <QObject>
#include <QOpenGLContext>
#include <QWebEngineView>

#include "ui/common/web_view_plugin.h"

// Qt's own setter of the context every GL context shares with (exported by QtGui, not in
// its public headers). The web engine needs that context; a program that links the
// engine gets it made while QApplication starts, at the cost of loading the GL stack
// before the first window. Loaded later as a plugin, the engine gets it here, on first use.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace qiming::webview {

namespace {

void EnsureSharedGlContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();  // without a GL stack the engine draws in software
    qt_gl_set_global_share_context(context);
}

}  // namespace

class EngineWebViewFactory : public QObject, public ui::WebViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIMING_WEB_VIEW_FACTORY_IID)
    Q_INTERFACES(qiming::ui::WebViewFactory)
public:
    QWidget* CreateWebView(QWidget* parent) override {
        EnsureSharedGlContext();
        return new QWebEngineView(parent);
    }
};

}  // namespace qiming::webview

#include "web_view_plugin.moc"
