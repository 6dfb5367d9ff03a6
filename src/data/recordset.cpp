#include "data/recordset.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "data/local_database.h"

namespace qiming::data {

namespace {

// Table names cannot be bound, so only plain identifiers are accepted.
bool IsPlainIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

QString Quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

void Recordset::BindRecordset(const LocalDatabase& database) { database_ = &database; }

bool Recordset::ConnectionOpen() const { return database_ != nullptr && database_->IsOpen(); }

bool Recordset::OpenQuery(const QString& sql, const QVariantList& values) {
    CloseRecordset();
    if (!ConnectionOpen())
        return false;
    return Load(sql, values, false);
}

bool Recordset::OpenTable(const QString& table) {
    CloseRecordset();
    if (!ConnectionOpen())
        return false;
    if (!IsPlainIdentifier(table)) {
        engineError_ = QStringLiteral("not a table name: %1").arg(table);
        return false;
    }
    if (!Load(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(Quoted(table)), {}, true))
        return false;
    table_ = table;
    return true;
}

bool Recordset::Run(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    if (!query.prepare(sql)) {
        engineError_ = query.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        engineError_ = query.lastError().text();
        return false;
    }
    return true;
}

bool Recordset::Load(const QString& sql, const QVariantList& values, bool withRowId) {
    QSqlQuery query(database_->Connection());
    query.setForwardOnly(true);
    if (!Run(query, sql, values))
        return false;
    const QSqlRecord record = query.record();
    const int first = withRowId ? 1 : 0;
    for (int i = first; i < record.count(); ++i)
        columns_.push_back(record.fieldName(i));
    while (query.next()) {
        Row row;
        if (withRowId)
            row.rowId = query.value(0).toLongLong();
        for (int i = first; i < record.count(); ++i)
            row.fields.push_back(query.value(i));
        rows_.push_back(std::move(row));
    }
    open_ = true;
    cursor_ = FirstLiveFrom(0);
    return true;
}

void Recordset::CloseRecordset() {
    open_ = false;
    table_.clear();
    columns_.clear();
    rows_.clear();
    cursor_ = 0;
    pending_ = Pending::None;
    pendingFields_.clear();
    pendingSet_.clear();
    engineError_.clear();
}

int Recordset::RecordCount() const {
    int count = 0;
    for (const Row& row : rows_)
        count += row.deleted ? 0 : 1;
    return count;
}

int Recordset::FirstLiveFrom(int index) const {
    while (index < static_cast<int>(rows_.size()) && rows_[index].deleted)
        ++index;
    return index;
}

void Recordset::MoveFirst() { cursor_ = FirstLiveFrom(0); }

void Recordset::MoveNext() {
    if (cursor_ < static_cast<int>(rows_.size()))
        cursor_ = FirstLiveFrom(cursor_ + 1);
}

bool Recordset::AtEnd() const { return cursor_ >= static_cast<int>(rows_.size()); }

bool Recordset::OnLiveRecord() const { return open_ && !AtEnd() && !rows_[cursor_].deleted; }

QString Recordset::ReadField(int position) const {
    if (!OnLiveRecord() || position < 0 || position >= static_cast<int>(columns_.size()))
        return {};
    return rows_[cursor_].fields[position].toString();
}

bool Recordset::AddNew() {
    if (!open_ || table_.isEmpty() || !ConnectionOpen())
        return false;
    pending_ = Pending::NewRecord;
    pendingFields_.assign(columns_.size(), QVariant());
    pendingSet_.assign(columns_.size(), false);
    return true;
}

bool Recordset::WriteField(int position, const QString& text) {
    if (!open_ || table_.isEmpty() || position < 0 || position >= static_cast<int>(columns_.size()))
        return false;
    if (pending_ == Pending::None) {
        if (!OnLiveRecord())
            return false;
        pending_ = Pending::ChangedRecord;
        pendingFields_ = rows_[cursor_].fields;
        pendingSet_.assign(columns_.size(), false);
    }
    pendingFields_[position] = text.isEmpty() ? QVariant() : QVariant(text);
    pendingSet_[position] = true;
    return true;
}

bool Recordset::Update() {
    if (pending_ == Pending::None)
        return true;
    if (!ConnectionOpen())
        return false;
    const bool stored = pending_ == Pending::NewRecord ? InsertPending() : UpdateCurrentFromPending();
    pending_ = Pending::None;
    pendingFields_.clear();
    pendingSet_.clear();
    return stored;
}

bool Recordset::InsertPending() {
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
        if (!pendingSet_[i])
            continue;
        names << QuotedColumn(i);
        marks << QStringLiteral("?");
        values << pendingFields_[i];
    }
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedTable())
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(QuotedTable(), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    qint64 rowId = -1;
    if (!Execute(sql, values, &rowId))
        return false;
    // Re-read the stored record so that the values the database supplied (the record key)
    // are visible; the new record becomes the current one.
    QSqlQuery query(database_->Connection());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(QuotedTable()));
    query.addBindValue(rowId);
    Row row;
    row.rowId = rowId;
    if (query.exec() && query.next()) {
        for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
            row.fields.push_back(query.value(i));
    } else {
        row.fields = pendingFields_;
    }
    rows_.push_back(std::move(row));
    cursor_ = static_cast<int>(rows_.size()) - 1;
    return true;
}

bool Recordset::UpdateCurrentFromPending() {
    if (!OnLiveRecord())
        return false;
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
        if (!pendingSet_[i])
            continue;
        assignments << QuotedColumn(i) + QStringLiteral(" = ?");
        values << pendingFields_[i];
    }
    values << rows_[cursor_].rowId;
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuotedTable(), assignments.join(QLatin1Char(',')));
    if (!Execute(sql, values))
        return false;
    rows_[cursor_].fields = pendingFields_;
    return true;
}

bool Recordset::DeleteCurrent() {
    if (table_.isEmpty() || !OnLiveRecord() || !ConnectionOpen())
        return false;
    if (!Execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedTable()), {rows_[cursor_].rowId}))
        return false;
    rows_[cursor_].deleted = true;
    return true;
}

bool Recordset::DeleteAll() {
    if (table_.isEmpty())
        return false;
    if (!ConnectionOpen())
        return false;
    const QString table = table_;
    if (!Execute(QStringLiteral("DELETE FROM %1").arg(QuotedTable()), {}))
        return false;
    return OpenTable(table) && RecordCount() == 0;
}

bool Recordset::Execute(const QString& sql, const QVariantList& values, qint64* insertedRowId) {
    QSqlQuery query(database_->Connection());
    if (!Run(query, sql, values))
        return false;
    if (insertedRowId)
        *insertedRowId = query.lastInsertId().toLongLong();
    return true;
}

QString Recordset::QuotedTable() const { return Quoted(table_); }

QString Recordset::QuotedColumn(int position) const { return Quoted(columns_[position]); }

}  // namespace qiming::data
