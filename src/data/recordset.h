#pragma once
// A recordset: a snapshot of the rows of a query or a table on a LocalDatabase, with a
// cursor, read by field position and written back through the table it came from.
// Fields are addressed by position from 0. Every value that reaches SQL is bound.
//
// Failure behaviour: on a recordset whose connection is not open every operation yields
// no records, the empty text or false and records no error. When the engine reports an
// error the operation returns false and EngineError() holds the engine's description,
// for the caller to show.
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace qiming::data {

class LocalDatabase;

class Recordset {
public:
    // `name` is the recordset's name in the program (for example 记录集3).
    explicit Recordset(QString name = {}) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }

    // Makes later opens use `database`'s connection.
    void BindRecordset(const LocalDatabase& database);
    // Opens the rows of a select statement, its placeholders bound to `values`, and
    // forgets any remembered table name. True on success.
    bool OpenQuery(const QString& sql, const QVariantList& values = {});
    // Opens every row of `table` in storage order and remembers the table name, which the
    // writing operations need. True on success.
    bool OpenTable(const QString& table);
    void CloseRecordset();
    bool IsOpen() const { return open_; }

    int RecordCount() const;
    void MoveFirst();
    void MoveNext();
    bool AtEnd() const;
    // The field at `position` of the current record as text; empty when the recordset is
    // not open, is at its end, or the position is outside the record.
    QString ReadField(int position) const;

    // Starts a new record of the remembered table.
    bool AddNew();
    // Sets a field of the new record (after AddNew) or of the current record; an empty
    // text stores a null value.
    bool WriteField(int position, const QString& text);
    // Stores the pending new or changed record; true when there was nothing to store.
    bool Update();
    // Deletes the current record from the remembered table; the cursor stays on it until
    // the next move.
    bool DeleteCurrent();
    // Deletes every record of the remembered table, re-reads the recordset and returns
    // true when it is then empty; false at once when no table name is remembered.
    bool DeleteAll();

    // The engine's description of the last failure, or empty.
    QString EngineError() const { return engineError_; }

private:
    struct Row {
        qint64 rowId = -1;
        std::vector<QVariant> fields;
        bool deleted = false;
    };
    enum class Pending { None, NewRecord, ChangedRecord };

    bool ConnectionOpen() const;
    bool Load(const QString& sql, const QVariantList& values, bool withRowId);
    bool Execute(const QString& sql, const QVariantList& values, qint64* insertedRowId = nullptr);
    bool InsertPending();
    bool UpdateCurrentFromPending();
    bool OnLiveRecord() const;
    int FirstLiveFrom(int index) const;
    QString QuotedTable() const;
    QString QuotedColumn(int position) const;

    QString name_;
    const LocalDatabase* database_ = nullptr;
    bool open_ = false;
    QString table_;
    std::vector<QString> columns_;
    std::vector<Row> rows_;
    int cursor_ = 0;
    Pending pending_ = Pending::None;
    std::vector<QVariant> pendingFields_;
    std::vector<bool> pendingSet_;
    QString engineError_;
};

}  // namespace qiming::data
