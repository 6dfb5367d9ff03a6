#pragma once
// A database file in a temporary folder with the program's tables, for the tests.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "data/local_database.h"

namespace qiming::data::testing {

class TestDatabase {
public:
    TestDatabase();
    // True when the file was created with its tables and is open.
    bool Ready() const { return ready_; }
    LocalDatabase& Database() { return database_; }
    QString Path() const;
    QString Folder() const { return folder_.path(); }
    // Inserts one row, its fields in column order, with bound values.
    bool Insert(const QString& table, const QStringList& fields);

private:
    QTemporaryDir folder_;
    LocalDatabase database_;
    bool ready_ = false;
};

}  // namespace qiming::data::testing
