#pragma once
// A list of entry texts (the main results: name + score label), appended in batches.
#include "ui/common/row_vector_model.h"

namespace qiming::ui {

class EntryListModel : public RowVectorModel<QString> {
    Q_OBJECT
public:
    explicit EntryListModel(QObject* parent = nullptr) : RowVectorModel(QStringList{QString()}, parent) {}

    QString EntryAt(int row) const { return CellText(row, 0); }

protected:
    QString Cell(const QString& entry, int /*position*/, int /*column*/) const override { return entry; }
};

}  // namespace qiming::ui
