// qiming-queryd: serves the poem database over the query protocol.
// qiming-queryd --db PATH [--listen ADDR] [--port N] [--key-list LIST] [--verbose]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

#include "data/data_folder.h"
#include "data/deploy_settings.h"
#include "queryd/poem_database.h"
#include "queryd/query_server.h"
#include "remote/query_url.h"

namespace {

using qiming::queryd::QueryServer;

// The key list of deploy.ini in the program's data folder (read, never created here).
QString DataFolderKeyList() {
    const QString folder = qiming::data::ChooseDataFolder(
        QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return qiming::data::ReadDeploySettings(folder).keyList;
}

struct Arguments {
    QString db;
    qiming::queryd::ServerOptions options;
};

// Parses the command line; exits with code 2 and a message for bad input.
Arguments ParseArguments(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the poem database over the query protocol."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The poem database poems.db."),
                                QStringLiteral("PATH"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on (127.0.0.1)."),
                                    QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free port)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption keyList(
        QStringLiteral("key-list"), QStringLiteral("The scrambler's key list (default: the data folder's deploy.ini)."),
        QStringLiteral("LIST"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("One line per request on stderr."));
    parser.addOptions({db, listen, port, keyList, verbose});
    parser.process(app);

    bool portOk = false;
    const int portNumber = parser.value(port).toInt(&portOk);
    if (!parser.isSet(db) || !portOk || portNumber < 0 || portNumber > 65535) {
        std::cerr << "usage: qiming-queryd --db PATH [--listen ADDR] [--port N] [--key-list LIST] [--verbose]\n";
        std::exit(2);
    }
    Arguments arguments;
    arguments.db = parser.value(db);
    arguments.options.listenAddress = parser.value(listen).toStdString();
    arguments.options.port = portNumber;
    arguments.options.keyList = (parser.isSet(keyList) ? parser.value(keyList) : DataFolderKeyList()).toStdString();
    arguments.options.verbose = parser.isSet(verbose);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qiming-queryd"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QIMING_VERSION));
    const Arguments arguments = ParseArguments(app);

    const qiming::queryd::PoemDatabase database(arguments.db);
    if (!database.IsUsable()) {
        std::cerr << "qiming-queryd: cannot read the poem database " << arguments.db.toStdString() << '\n';
        return 1;
    }
    QueryServer server(database, arguments.options);
    const int port = server.Bind();
    if (port <= 0) {
        std::cerr << "qiming-queryd: cannot listen on " << arguments.options.listenAddress << ':'
                  << arguments.options.port << '\n';
        return 1;
    }
    std::cerr << "qiming-queryd: serving " << arguments.db.toStdString() << " on http://"
              << arguments.options.listenAddress << ':' << port << qiming::remote::kQueryServiceDirectory
              << qiming::remote::kQueryScriptName << '\n';
    server.StopOnSignals();
    const bool served = server.Serve();
    std::cerr << "qiming-queryd: stopped; reply cache held " << server.CacheBytes() << " bytes\n";
    return served ? 0 : 1;
}
