#include "cli/verdict_source.h"

#include <QDateTime>

#include <iostream>

#include "cli/data_folder_access.h"
#include "data/database_repair.h"
#include "data/local_database.h"
#include "data/numerology_texts.h"

namespace qiming::cli {

namespace {

// The SC table of the file, read-only; empty with the reason in `error` when it cannot be read.
core::ThreeTalentsTable ReadVerdicts(const QString& path, QString& error) {
    data::LocalDatabase database;
    if (!database.OpenDatabaseReadOnly(path)) {
        error = database.EngineError();
        return {};
    }
    // A damaged file may still give part of the table: it is read only when sound.
    if (error = data::FindDamage(database); !error.isEmpty())
        return {};
    core::ThreeTalentsTable table = data::LoadThreeTalentsTable(database, &error);
    if (table.empty() && error.isEmpty())
        error = QStringLiteral("the SC table is empty");
    return table;
}

core::ThreeTalentsTable RepairAndReadVerdicts(const QString& path, QString& error) {
    {
        data::LocalDatabase database;
        const data::DatabaseOpening opening = data::OpenProgramDatabase(database, path, QDateTime::currentDateTime());
        if (!opening.notice.isEmpty())
            std::cerr << "qiming-cli: " << opening.notice.toStdString() << '\n';
        if (!opening.error.isEmpty())
            error = opening.error;
    }
    QString readError;
    core::ThreeTalentsTable table = ReadVerdicts(path, readError);
    if (table.empty() && error.isEmpty())
        error = readError;
    return table;
}

}  // namespace

const core::ThreeTalentsTable& VerdictSource(CliContext& context) {
    static const core::ThreeTalentsTable verdicts = [&context] {
        const QString path = CliDatabasePath(context);
        QString error;
        core::ThreeTalentsTable table = ReadVerdicts(path, error);
        if (table.empty())
            table = RepairAndReadVerdicts(path, error);
        if (table.empty())
            throw DataError{"无法读取三才配置表（data.db 的 SC 表），不能计算评分：" + error.toStdString()};
        return table;
    }();
    return verdicts;
}

}  // namespace qiming::cli
