#pragma once
// The ranked names of page 优选名字: the eight columns of every name list plus 喜用神, the
// favourable elements the given name carries. Columns 1-7 are computed when shown, so the
// model stays fast at a million rows.
#include "core/three_talents.h"
#include "generation/best_names.h"
#include "generation/name_row.h"
#include "ui/common/row_vector_model.h"

namespace qiming::ui {

class BestNamesModel : public RowVectorModel<generation::RankedName> {
    Q_OBJECT
public:
    static constexpr int kFavourableColumn = generation::kNameRowColumns;

    explicit BestNamesModel(const core::ThreeTalentsTable& verdicts, QObject* parent = nullptr);

protected:
    // 序号 counts from 1 in the shown order.
    QString Cell(const generation::RankedName& name, int position, int column) const override;
    void RowsRearranged() override { cachedRow_ = -1; }

private:
    const generation::NameRow& Computed(const generation::RankedName& name, int position) const;

    const core::ThreeTalentsTable& verdicts_;
    mutable int cachedRow_ = -1;
    mutable generation::NameRow cached_;
};

}  // namespace qiming::ui
