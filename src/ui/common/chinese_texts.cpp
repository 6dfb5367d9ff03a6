#include "ui/common/chinese_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qiming::ui {

bool InstallChineseQtTexts(QCoreApplication& application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(&application);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString WithSystemReason(const QString& what, const QString& systemReason) {
    const QString reason = systemReason.trimmed();
    if (reason.isEmpty())
        return what;
    return what + QStringLiteral("（") + reason + QStringLiteral("）");
}

}  // namespace qiming::ui
