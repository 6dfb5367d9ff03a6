// qiming: start-up of the program.
#include <QApplication>
#include <QCommandLineParser>

#include "app/application.h"
#include "data/data_folder.h"
#include "platform/desktop.h"
#include "platform/single_instance.h"
#include "platform/web_engine_setup.h"
#include "ui/common/app_icons.h"
#include "ui/common/chinese_texts.h"
#include "ui/common/user_dialogs.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    qiming::platform::PrepareWebEngineForUser();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qiming"));
    QApplication::setApplicationVersion(QStringLiteral(QIMING_VERSION));
    // Lets the desktop match the window with the launcher (its desktop entry and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(QIMING_APP_ID));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("qiming (起名) helps Chinese parents choose a given name for their baby.\n"
                       "The program keeps its data in $XDG_DATA_HOME/qiming (data/ beside the program\n"
                       "when that folder is writable) and takes no other arguments."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);
    qiming::ui::InstallChineseQtTexts(application);
    QApplication::setWindowIcon(qiming::ui::ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);

    qiming::ui::SystemDialogs dialogs;
    const QString dataFolder = qiming::data::PrepareDataFolder();
    qiming::platform::SingleInstance instance(dataFolder);
    if (!instance.IsFirst()) {
        dialogs.Fail(nullptr, QStringLiteral("出错"), QStringLiteral("该程序已经运行"));
        return 1;
    }
    qiming::platform::SystemDesktop desktop;
    qiming::app::Application program(dataFolder, desktop, dialogs);
    QObject::connect(&program.Window(), &qiming::ui::MainWindow::exitConfirmed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&program, &qiming::app::Application::quitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    program.Show();
    return application.exec();
}
