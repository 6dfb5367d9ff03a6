#pragma once
// The ranked names of page 优选名字: the eight columns of every name list, then 喜用神 (the
// favourable elements the given name carries), 综合 (the rank), 寓意 (the given characters'
// glosses), 出处 (the poem line, with poet), 音律 (reading and tones) and 提示 (warnings).
// Columns 1-7 and the quality columns are computed when shown, so the model stays fast at a
// million rows; flagged names are shown in dark red.
#include <QAbstractTableModel>

#include <vector>

#include "core/three_talents.h"
#include "generation/best_names.h"
#include "generation/name_row.h"
#include "quality/name_check.h"

namespace qiming::ui {

class BestNamesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFavourableColumn = generation::kNameRowColumns;
    static constexpr int kRankColumn = kFavourableColumn + 1;
    static constexpr int kMeaningColumn = kRankColumn + 1;
    static constexpr int kSourceColumn = kMeaningColumn + 1;
    static constexpr int kSoundColumn = kSourceColumn + 1;
    static constexpr int kHintColumn = kSoundColumn + 1;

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
    QString QualityColumn(int row, int column) const;

    const core::ThreeTalentsTable& verdicts_;
    std::vector<generation::RankedName> names_;
    mutable int cachedRow_ = -1;
    mutable generation::NameRow cached_;
    mutable quality::NameQuality cachedQuality_;
};

}  // namespace qiming::ui
