#pragma once
// The pet-name list: 序号 小名 读音 五行 康熙笔画 评价(双击复制) 吉凶, appended in batches.
#include "generation/pet_names.h"
#include "ui/common/row_vector_model.h"

namespace qiming::ui {

class PetNameTableModel : public RowVectorModel<generation::PetNameRow> {
    Q_OBJECT
public:
    explicit PetNameTableModel(QObject* parent = nullptr);

protected:
    QString Cell(const generation::PetNameRow& row, int position, int column) const override;
    // 康熙笔画 ("8+8=16") sorts by the total strokes.
    SortKey SortKeyOf(const generation::PetNameRow& row, int position, int column) const override;
};

}  // namespace qiming::ui
