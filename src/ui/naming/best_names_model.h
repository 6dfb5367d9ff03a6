#pragma once
// The ranked names of page 优选名字: the eight columns of every name list plus 喜用神, the
// favourable elements the given name carries. Columns 1-7 are computed when shown, so the
// model stays fast at a million rows.
#include <QAbstractTableModel>

#include <vector>

#include "core/three_talents.h"
#include "generation/best_names.h"
#include "generation/name_row.h"

namespace qiming::ui {

class BestNamesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFavourableColumn = generation::kNameRowColumns;

    explicit BestNamesModel(const core::ThreeTalentsTable& verdicts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces the rows by ranked names (rank order); 序号 counts from 1.
    void SetNames(std::vector<generation::RankedName> names);
    // The ranked name of a row, or null outside the list.
    const generation::RankedName* NameAt(int row) const;

private:
    const generation::NameRow& Computed(int row) const;

    const core::ThreeTalentsTable& verdicts_;
    std::vector<generation::RankedName> names_;
    mutable int cachedRow_ = -1;
    mutable generation::NameRow cached_;
};

}  // namespace qiming::ui
