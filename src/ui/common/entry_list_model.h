#pragma once
// A list of entry texts (the main results: name + score label), appended in batches.
#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace qiming::ui {

class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void Append(const QString& entry) { AppendBatch({entry}); }
    void AppendBatch(std::vector<QString> entries);
    void Clear();
    QString EntryAt(int row) const;

private:
    std::vector<QString> entries_;
};

}  // namespace qiming::ui
