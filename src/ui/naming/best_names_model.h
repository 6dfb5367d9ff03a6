#pragma once
// The ranked names of page 优选名字: the eight columns of every name list, then 喜用神 (the
// favourable elements the given name carries), 综合 (the rank), 寓意 (the given characters'
// glosses), 出处 (the poem line, with poet), 音律 (reading and tones) and 提示 (warnings).
// A row is the search's compact entry; its name, columns 1-7 and the quality columns are
// worked out when shown, so the model stays fast and small at a million rows; flagged names
// are shown in dark red.
#include <memory>
#include <optional>

#include "core/three_talents.h"
#include "generation/name_row.h"
#include "generation/ranked_names.h"
#include "quality/quality_texts.h"
#include "ui/common/row_vector_model.h"

namespace qiming::ui {

class BestNamesModel : public RowVectorModel<generation::RankedEntry> {
    Q_OBJECT
public:
    static constexpr int kFavourableColumn = generation::kNameRowColumns;
    static constexpr int kRankColumn = kFavourableColumn + 1;
    static constexpr int kMeaningColumn = kRankColumn + 1;
    static constexpr int kSourceColumn = kMeaningColumn + 1;
    static constexpr int kSoundColumn = kSourceColumn + 1;
    static constexpr int kHintColumn = kSoundColumn + 1;

    explicit BestNamesModel(const core::ThreeTalentsTable& verdicts, QObject* parent = nullptr);

    // Lists a search's names in rank order.
    void SetNames(generation::RankedNames names);
    // The name at a position spelled out; nothing outside the list.
    std::optional<generation::RankedName> NameAt(int position) const;

protected:
    // 序号 counts from 1 in the shown order.
    QString Cell(const generation::RankedEntry& entry, int position, int column) const override;
    QVariant CellRole(const generation::RankedEntry& entry, int position, int column, int role) const override;
    SortKey SortKeyOf(const generation::RankedEntry& entry, int position, int column) const override;
    void RowsRearranged() override { cachedRow_ = -1; }

private:
    // The spelled name, its numerology row and its quality checks at `position`, worked
    // out once for the last position asked.
    void Compute(const generation::RankedEntry& entry, int position) const;
    QString QualityColumn(int column) const;

    const core::ThreeTalentsTable& verdicts_;
    std::shared_ptr<const generation::NameSpeller> speller_;
    mutable int cachedRow_ = -1;
    mutable generation::RankedName cachedName_;
    mutable generation::NameRow cached_;
    mutable quality::QualityTexts cachedQuality_;
};

}  // namespace qiming::ui
