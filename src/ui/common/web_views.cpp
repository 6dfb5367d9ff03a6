#include "ui/common/web_views.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPluginLoader>
#include <QStringList>

#include "ui/common/web_view_plugin.h"

namespace qiming::ui {

namespace {

const QString kPluginFile = QStringLiteral("libqiming_webview.so");

QStringList PluginFolders() {
    QStringList folders;
    if (const QString dir = qEnvironmentVariable("QIMING_PLUGIN_DIR"); !dir.isEmpty())
        folders << dir;
    const QDir executable(QCoreApplication::applicationDirPath());
    folders << executable.path() << executable.filePath(QStringLiteral(QIMING_PLUGIN_RELATIVE_DIR));
    return folders;
}

struct LoadedFactory {
    WebViewFactory* factory = nullptr;
    QString error;
};

// Loads the plugin once; later calls give the same factory (or the same failure).
const LoadedFactory& Factory() {
    static const LoadedFactory loaded = [] {
        QStringList errors;
        for (const QString& folder : PluginFolders()) {
            const QString path = QDir(folder).filePath(kPluginFile);
            if (!QFileInfo::exists(path))
                continue;
            auto* loader = new QPluginLoader(path, QCoreApplication::instance());
            if (auto* factory = qobject_cast<WebViewFactory*>(loader->instance()))
                return LoadedFactory{factory, {}};
            errors << loader->errorString();
        }
        if (errors.isEmpty())
            errors << QStringLiteral("没有找到 %1").arg(kPluginFile);
        return LoadedFactory{nullptr, errors.join(QStringLiteral("；"))};
    }();
    return loaded;
}

}  // namespace

QWidget* CreateWebViewOrNotice(const QString& name, QWidget* parent) {
    const LoadedFactory& loaded = Factory();
    if (loaded.factory) {
        QWidget* view = loaded.factory->CreateWebView(parent);
        view->setObjectName(name);
        return view;
    }
    auto* notice = new QLabel(QStringLiteral("无法显示网页：内置浏览器组件不能加载（%1）").arg(loaded.error), parent);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    return notice;
}

void OpenInWebView(QWidget* view, const QUrl& address) {
    if (view->property("url").isValid())
        view->setProperty("url", address);
}

QUrl WebViewAddress(const QWidget* view) { return view->property("url").toUrl(); }

}  // namespace qiming::ui
