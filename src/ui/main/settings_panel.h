#pragma once
// The settings area of the main window ("请设置宝宝相关信息："): the baby's data, the
// generation request controls and the buttons 生成, 停止, 导出.
#include <QGroupBox>

#include <array>

#include "generation/main_generator.h"
#include "ui/main/birth_fields.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qiming::ui {

class SettingsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent = nullptr);

    QString FamilyNameText() const;
    void SetFamilyNameText(const QString& name);
    QLineEdit* FamilyNameBox() const { return familyName_; }
    generation::Sex SelectedSex() const;
    // "二字" → 2, "三字" → 3, anything else → 0.
    int SelectedLength() const;
    // The restriction, fixed-character and threshold controls as they read now (GBK texts).
    generation::GenerationSettings ReadGenerationSettings() const;
    bool AnyElementRestriction() const;

    BirthFields ReadBirthFields() const;
    void SetBirthFields(const BirthFields& fields);

    QPushButton* GenerateButton() const { return generate_; }
    QPushButton* StopButton() const { return stop_; }
    QPushButton* ExportButton() const { return export_; }

signals:
    void familyNameChanged(const QString& name);
    // A birth-date list changed: its settings key (年 月 日 时 分) and its text.
    void birthFieldChanged(const QString& key, const QString& text);

private:
    QWidget* BuildBabyRow();
    QWidget* BuildBirthGroup();
    // 出生地 (a city or a typed longitude) and the 排盘设置 menu, beside the birth lists.
    void AddBirthPlaceAndChartSettings(QGroupBox* group, QHBoxLayout* row);
    void ShowBirthPlaceValidity(const QString& text);
    QWidget* BuildRestrictionRow();
    QWidget* BuildRequestRow();
    QWidget* BuildButtonsRow();
    // A check box with five element radio buttons; `checkedFirst` selects 金.
    QWidget* BuildElementRestriction(const QString& checkName, const QString& caption, int group, bool checkedFirst);
    QComboBox* AddBirthList(const QString& objectName, const QStringList& items, const QString& key);

    QLineEdit* familyName_ = nullptr;
    QRadioButton* male_ = nullptr;
    QComboBox* length_ = nullptr;
    std::array<QCheckBox*, 3> restrict_{};
    std::array<QButtonGroup*, 3> elementGroups_{};
    QCheckBox* fixCharacter_ = nullptr;
    QComboBox* fixPosition_ = nullptr;
    QLineEdit* fixedText_ = nullptr;
    QCheckBox* useThreshold_ = nullptr;
    QLineEdit* threshold_ = nullptr;
    std::array<QComboBox*, 5> birthLists_{};
    QComboBox* birthPlace_ = nullptr;
    QAction* summerTime_ = nullptr;
    QAction* trueSolarTime_ = nullptr;
    QAction* lateZiHour_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace qiming::ui
