// Builds data.db from the tab-separated content files: one TABLE=FILE argument per table,
// each file UTF-8 with a header line and the table's columns in order.
//   qiming-datadb OUTPUT SC=data/sc.tsv N81=data/n81.tsv
// The file is written under a temporary name and renamed when complete. Exit code 1 on
// any error, with the reason on stderr.
#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <iostream>

#include "data/database_schema.h"
#include "data/local_database.h"
#include "data/table_rows.h"

namespace {

using qiming::data::LocalDatabase;

struct Failure {
    QString message;
};

void LoadTable(LocalDatabase& database, const QString& table, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure{QStringLiteral("cannot read %1").arg(path)};
    const auto rows = qiming::data::ParseTableRows(QString::fromUtf8(file.readAll()));
    if (!rows)
        throw Failure{QStringLiteral("%1 %2").arg(path, rows.error())};
    if (const auto inserted = qiming::data::InsertTableRows(database, table, *rows); !inserted)
        throw Failure{QStringLiteral("%1: %2").arg(path, inserted.error())};
}

void Build(const QString& output, const QStringList& sources) {
    LocalDatabase database;
    if (!database.OpenDatabase(output, {}, true))
        throw Failure{database.EngineError()};
    if (const auto created = qiming::data::CreateDatabaseSchema(database); !created)
        throw Failure{created.error()};
    QSqlDatabase connection = database.Connection();
    connection.transaction();
    for (const QString& source : sources) {
        const qsizetype equals = source.indexOf(QLatin1Char('='));
        const QString table = source.left(equals);
        if (equals <= 0 || (table != qiming::data::kThreeTalentsTable && table != qiming::data::kNumbersTable))
            throw Failure{QStringLiteral("expected SC=FILE or N81=FILE, got %1").arg(source)};
        LoadTable(database, table, source.mid(equals + 1));
    }
    if (!connection.commit())
        throw Failure{connection.lastError().text()};
    // The installed copy is read-only: give it a rollback journal, which needs no
    // side files to be read.
    QSqlQuery(connection).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::cerr << "usage: qiming-datadb OUTPUT TABLE=FILE...\n";
        return 1;
    }
    const QString output = args[0];
    const QString partial = output + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        Build(partial, args.mid(1));
    } catch (const Failure& failure) {
        std::cerr << "qiming-datadb: " << failure.message.toStdString() << '\n';
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::cerr << "qiming-datadb: cannot write " << output.toStdString() << '\n';
        return 1;
    }
    return 0;
}
