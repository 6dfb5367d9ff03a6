#pragma once
// The browser boxes, made by the web-engine plugin (qiming_webview) loaded on first use.
// The plugin is looked for in $QIMING_PLUGIN_DIR, beside the executable (the build tree)
// and in the installed plugin folder. When it cannot be loaded, a box shows a line saying
// why instead of a browser, and the rest of the program works on.
#include <QString>
#include <QUrl>

class QWidget;

namespace qiming::ui {

// A browser named `name` in `parent`, or a label naming why none could be made.
QWidget* CreateWebViewOrNotice(const QString& name, QWidget* parent);
// Opens `address` in a browser made by CreateWebViewOrNotice (nothing for a notice).
void OpenInWebView(QWidget* view, const QUrl& address);
// The address a browser shows; empty for a notice.
QUrl WebViewAddress(const QWidget* view);

}  // namespace qiming::ui
