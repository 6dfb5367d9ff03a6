#include "ui/main/settings_panel.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "calendar/places.h"
#include "core/hanzi.h"
#include "core/text.h"
#include "data/settings_file.h"
#include "qtgbk/gbk_qstring.h"

namespace qiming::ui {

namespace {

// Element radio buttons in the order 金 木 水 火 土, matching core::Element.
constexpr std::array<const char*, 5> kElementNames = {"金", "木", "水", "火", "土"};

const QString kChecked = QStringLiteral("1");
const QString kUnchecked = QStringLiteral("0");

// Selects the item showing `text`, or only shows the text when no item does.
void ShowInList(QComboBox* list, const QString& text) {
    const int index = list->findText(text, Qt::MatchExactly);
    if (index >= 0)
        list->setCurrentIndex(index);
    else
        list->setEditText(text);
}

QHBoxLayout* Row(QWidget* owner) {
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QGroupBox(QStringLiteral("请设置宝宝相关信息："), parent) {
    setObjectName(QStringLiteral("分组框设置"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(BuildBabyRow());
    layout->addWidget(BuildRestrictionRow());
    layout->addWidget(BuildRequestRow());
    layout->addWidget(BuildButtonsRow());
    KeepRequestFields();
}

QWidget* SettingsPanel::BuildBabyRow() {
    auto* box = new QWidget(this);
    auto* row = Row(box);
    familyName_ = new QLineEdit(box);
    familyName_->setObjectName(QStringLiteral("编辑框_姓1"));
    familyName_->setMaximumWidth(80);
    connect(familyName_, &QLineEdit::textChanged, this, &SettingsPanel::familyNameChanged);
    male_ = new QRadioButton(QStringLiteral("男"), box);
    male_->setObjectName(QStringLiteral("单选框选择男"));
    male_->setChecked(true);
    female_ = new QRadioButton(QStringLiteral("女"), box);
    female_->setObjectName(QStringLiteral("单选框选择女"));
    auto* sexGroup = new QButtonGroup(box);
    sexGroup->addButton(male_);
    sexGroup->addButton(female_);
    auto* blood = new QComboBox(box);
    blood->setObjectName(QStringLiteral("组合框10_血型"));
    blood->setEditable(true);
    blood->addItems({"血型", "A型", "B型", "O型", "AB型"});
    auto* dateKind = new QComboBox(box);
    dateKind->setObjectName(QStringLiteral("组合框出生日1"));
    dateKind->setEditable(true);
    dateKind->addItems({"生日", "预产期", "未知"});
    row->addWidget(new QLabel(QStringLiteral("姓氏："), box));
    row->addWidget(familyName_);
    row->addWidget(new QLabel(QStringLiteral("性别："), box));
    row->addWidget(male_);
    row->addWidget(female_);
    row->addWidget(new QLabel(QStringLiteral("血型："), box));
    row->addWidget(blood);
    row->addWidget(dateKind);
    row->addWidget(BuildBirthGroup(), 1);
    return box;
}

QComboBox* SettingsPanel::AddBirthList(const QString& objectName, const QStringList& items, const QString& key,
                                       const QString& what) {
    auto* list = new QComboBox(this);
    list->setObjectName(objectName);
    list->setEditable(true);
    list->addItems(items);
    // Typing offers matching items in a pop-up but never completes the text in place, and
    // nothing typed is added to the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->completer()->setCompletionMode(QCompleter::PopupCompletion);
    auto lastGood = std::make_shared<QString>(list->currentText());
    connect(list, &QComboBox::currentTextChanged, this, [this, list, key, lastGood](const QString& text) {
        if (list->findText(text, Qt::MatchExactly) < 0)
            return;  // still being typed
        *lastGood = text;
        emit birthFieldChanged(key, text);
    });
    connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this, list, items, what, lastGood] {
        const QString typed = list->currentText();
        if (const std::optional<QString> value = BirthListValue(items, typed)) {
            ShowInList(list, *value);
            return;
        }
        ShowInList(list, *lastGood);
        emit birthFieldRefused(BirthListRefusal(items, typed, what));
    });
    return list;
}

QWidget* SettingsPanel::BuildBirthGroup() {
    auto* group = new QGroupBox(QStringLiteral("宝宝生日"), this);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 2, 6, 2);
    const std::array<std::tuple<const char*, QStringList, const char*, const char*>, 5> lists = {{
        {"组合框年1", YearItems(), "年", "年份"},
        {"组合框月1", MonthItems(), "月", "月份"},
        {"组合框日1", DayItems(), "日", "日期"},
        {"组合框时1", HourItems(), "时", "小时"},
        {"组合框分1", MinuteItems(), "分", "分钟"},
    }};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto& [name, items, unit, what] = lists[i];
        birthLists_[i] = AddBirthList(QString::fromUtf8(name), items, QString::fromUtf8(unit), QString::fromUtf8(what));
        // As wide as its longest item in the current font: never squeezed, never stretched.
        birthLists_[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(birthLists_[i]);
        row->addWidget(new QLabel(QString::fromUtf8(unit), group));
    }
    AddBirthPlaceAndChartSettings(group, row);
    return group;
}

void SettingsPanel::AddBirthPlaceAndChartSettings(QGroupBox* group, QHBoxLayout* row) {
    row->addWidget(new QLabel(QStringLiteral("出生地"), group));
    birthPlace_ = new QComboBox(group);
    birthPlace_->setObjectName(QStringLiteral("组合框出生地"));
    birthPlace_->setEditable(true);
    birthPlace_->setMaximumWidth(110);
    birthPlace_->setToolTip(QStringLiteral("输入城市名或拼音，或直接输入东经度数（如 87.6）；留空按北京时间排盘"));
    QStringList entries;
    for (const calendar::Place& place : calendar::ChinaPlaces())
        entries << QString::fromStdString(place.name + " " + place.pinyin);
    auto* completer = new QCompleter(entries, birthPlace_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    birthPlace_->setCompleter(completer);
    birthPlace_->setCurrentText(QString());
    connect(birthPlace_, &QComboBox::currentTextChanged, this, &SettingsPanel::ShowBirthPlaceValidity);
    row->addWidget(birthPlace_);

    auto* chart = new QToolButton(group);
    chart->setObjectName(QStringLiteral("按钮排盘设置"));
    chart->setText(QStringLiteral("排盘设置"));
    chart->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(chart);
    const auto addCheck = [menu](const QString& name, const QString& text, bool checked) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    const calendar::BirthTimeOptions defaults;
    summerTime_ = addCheck(QStringLiteral("动作夏令时"), QStringLiteral("夏令时校正（1986-1991年）"),
                           defaults.summerTimeCorrection);
    trueSolarTime_ =
        addCheck(QStringLiteral("动作真太阳时"), QStringLiteral("按出生地真太阳时"), defaults.trueSolarTime);
    menu->addSeparator();
    auto* ziRules = new QActionGroup(menu);
    QAction* early = addCheck(QStringLiteral("动作早子时"), QStringLiteral("早子时（23点换日）"),
                              defaults.zi == calendar::ZiHourRule::kEarly);
    lateZiHour_ = addCheck(QStringLiteral("动作晚子时"), QStringLiteral("晚子时（24点换日）"),
                           defaults.zi == calendar::ZiHourRule::kLate);
    ziRules->addAction(early);
    ziRules->addAction(lateZiHour_);
    chart->setMenu(menu);
    row->addWidget(chart);
}

void SettingsPanel::ShowBirthPlaceValidity(const QString& text) {
    const bool known = text.trimmed().isEmpty() || calendar::BirthPlaceOfText(text.toStdString()).has_value();
    birthPlace_->setStyleSheet(known ? QString() : QStringLiteral("QComboBox { color: rgb(200,0,0); }"));
    birthPlace_->setToolTip(known
                                ? QStringLiteral("输入城市名或拼音，或直接输入东经度数（如 87.6）；留空按北京时间排盘")
                                : QStringLiteral("无法识别的出生地，将按北京时间排盘"));
}

QWidget* SettingsPanel::BuildElementRestriction(const QString& checkName, const QString& caption, int group,
                                                bool checkedFirst) {
    auto* box = new QWidget(this);
    auto* row = Row(box);
    auto* check = new QCheckBox(caption, box);
    check->setObjectName(checkName);
    row->addWidget(check);
    auto* buttons = new QButtonGroup(box);
    for (int e = 0; e < 5; ++e) {
        auto* radio = new QRadioButton(QString::fromUtf8(kElementNames[e]), box);
        radio->setObjectName(QStringLiteral("单选框%1%2").arg(QString::fromUtf8(kElementNames[e])).arg(group));
        radio->setEnabled(false);
        buttons->addButton(radio, e);
        row->addWidget(radio);
        connect(check, &QCheckBox::toggled, radio, &QWidget::setEnabled);
    }
    if (checkedFirst)
        buttons->button(0)->setChecked(true);
    restrict_[group - 1] = check;
    elementGroups_[group - 1] = buttons;
    return box;
}

QWidget* SettingsPanel::BuildRestrictionRow() {
    auto* box = new QWidget(this);
    auto* row = Row(box);
    row->addWidget(
        BuildElementRestriction(QStringLiteral("选择框第二个字"), QStringLiteral("第二个字五行限定"), 1, true));
    row->addSpacing(12);
    row->addWidget(
        BuildElementRestriction(QStringLiteral("选择框第三个字"), QStringLiteral("第三个字五行限定"), 2, true));
    row->addStretch(1);
    return box;
}

QWidget* SettingsPanel::BuildRequestRow() {
    auto* box = new QWidget(this);

    auto* lengthGroup = new QGroupBox(QStringLiteral("名字个数："), box);
    auto* lengthRow = new QHBoxLayout(lengthGroup);
    lengthRow->setContentsMargins(6, 2, 6, 2);
    length_ = new QComboBox(lengthGroup);
    length_->setObjectName(QStringLiteral("组合框设置名字个数"));
    length_->addItem(QStringLiteral("二字"), 2);
    length_->addItem(QStringLiteral("三字"), 3);
    length_->setCurrentIndex(1);
    lengthRow->addWidget(length_);
    auto* fourth =
        BuildElementRestriction(QStringLiteral("选择框第四个字"), QStringLiteral("第四个字五行限定"), 3, false);

    auto* fixGroup = new QGroupBox(QStringLiteral("名字限定："), box);
    auto* fixRow = new QHBoxLayout(fixGroup);
    fixRow->setContentsMargins(6, 2, 6, 2);
    fixCharacter_ = new QCheckBox(QStringLiteral("第"), fixGroup);
    fixCharacter_->setObjectName(QStringLiteral("选择框自定义名字"));
    fixPosition_ = new QComboBox(fixGroup);
    fixPosition_->setObjectName(QStringLiteral("组合框名字限定字位数"));
    fixPosition_->addItems({"2", "3"});
    fixedText_ = new QLineEdit(QStringLiteral("玉"), fixGroup);
    fixedText_->setObjectName(QStringLiteral("编辑框限定字"));
    fixedText_->setMaximumWidth(40);
    for (QWidget* w : {static_cast<QWidget*>(fixPosition_), static_cast<QWidget*>(fixedText_)}) {
        w->setEnabled(false);
        connect(fixCharacter_, &QCheckBox::toggled, w, &QWidget::setEnabled);
    }
    fixRow->addWidget(fixCharacter_);
    fixRow->addWidget(fixPosition_);
    fixRow->addWidget(new QLabel(QStringLiteral("限定为"), fixGroup));
    fixRow->addWidget(fixedText_);
    fixRow->addWidget(new QLabel(QStringLiteral("一般不建议勾选"), fixGroup));

    useThreshold_ = new QCheckBox(QStringLiteral("自动挑选评分为："), box);
    useThreshold_->setObjectName(QStringLiteral("选择框自定义分数"));
    threshold_ = new QLineEdit(QStringLiteral("90"), box);
    threshold_->setObjectName(QStringLiteral("编辑框分数"));
    threshold_->setMaximumWidth(40);

    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    first->addWidget(fourth);
    first->addSpacing(12);
    first->addWidget(useThreshold_);
    first->addWidget(threshold_);
    first->addWidget(new QLabel(QStringLiteral("分以上的名字"), box));
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    second->addWidget(lengthGroup);
    second->addWidget(fixGroup);
    second->addStretch(1);
    column->addLayout(first);
    column->addLayout(second);
    return box;
}

QWidget* SettingsPanel::BuildButtonsRow() {
    auto* box = new QWidget(this);
    auto* row = Row(box);
    generate_ = new QPushButton(QStringLiteral("生成"), box);
    generate_->setObjectName(QStringLiteral("按钮生成"));
    stop_ = new QPushButton(QStringLiteral("停止"), box);
    stop_->setObjectName(QStringLiteral("按钮停止"));
    export_ = new QPushButton(QStringLiteral("导出"), box);
    export_->setObjectName(QStringLiteral("按钮导出"));
    auto* note = new QLabel(QStringLiteral("说明：五行限定/自动挑选评分只能在《宝宝取名》下才生效！！！！！"), box);
    note->setObjectName(QStringLiteral("标签说明"));
    note->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
    row->addWidget(generate_);
    row->addWidget(stop_);
    row->addWidget(export_);
    row->addSpacing(12);
    row->addWidget(note, 1);
    return box;
}

QString SettingsPanel::FamilyNameText() const { return familyName_->text(); }
void SettingsPanel::SetFamilyNameText(const QString& name) { familyName_->setText(name); }

generation::Sex SettingsPanel::SelectedSex() const {
    return male_->isChecked() ? generation::Sex::Male : generation::Sex::Female;
}

int SettingsPanel::SelectedLength() const { return length_->currentData().toInt(); }

generation::GenerationSettings SettingsPanel::ReadGenerationSettings() const {
    auto selected = [this](int group) {
        // The last selected button in the order 金 木 水 火 土 wins; none → Element::None.
        int id = elementGroups_[group]->checkedId();
        return id < 0 ? core::Element::None : static_cast<core::Element>(id);
    };
    generation::GenerationSettings settings;
    settings.restrictSecond = restrict_[0]->isChecked();
    settings.secondElement = selected(0);
    settings.restrictThird = restrict_[1]->isChecked();
    settings.thirdElement = selected(1);
    settings.fixCharacter = fixCharacter_->isChecked();
    settings.fixAtSecond = fixPosition_->currentText() == QStringLiteral("2");
    settings.fixedCharacters = core::HanziIn(qtgbk::ToGbk(fixedText_->text()));
    settings.useThreshold = useThreshold_->isChecked();
    settings.thresholdText = qtgbk::ToGbk(threshold_->text());
    return settings;
}

bool SettingsPanel::AnyElementRestriction() const { return restrict_[0]->isChecked() || restrict_[1]->isChecked(); }

BirthFields SettingsPanel::ReadBirthFields() const {
    BirthFields fields{birthLists_[0]->currentText(), birthLists_[1]->currentText(), birthLists_[2]->currentText(),
                       birthLists_[3]->currentText(), birthLists_[4]->currentText()};
    fields.place = calendar::BirthPlaceOfText(birthPlace_->currentText().toStdString());
    fields.chart.summerTimeCorrection = summerTime_->isChecked();
    fields.chart.trueSolarTime = trueSolarTime_->isChecked();
    fields.chart.zi = lateZiHour_->isChecked() ? calendar::ZiHourRule::kLate : calendar::ZiHourRule::kEarly;
    return fields;
}

void SettingsPanel::SetBirthFields(const BirthFields& fields) {
    const std::array<QString, 5> texts = {fields.year, fields.month, fields.day, fields.hour, fields.minute};
    for (std::size_t i = 0; i < texts.size(); ++i)
        ShowInList(birthLists_[i], texts[i]);
}

void SettingsPanel::KeepCheckBox(QAbstractButton* box) {
    requestFields_.push_back({box->objectName(), [box] { return box->isChecked() ? kChecked : kUnchecked; },
                              [box](const QString& text) { box->setChecked(text == kChecked); }});
    connect(box, &QAbstractButton::toggled, this, [this, box] { NotifyRequestField(box->objectName()); });
}

void SettingsPanel::KeepList(QComboBox* list) {
    requestFields_.push_back({list->objectName(), [list] { return list->currentText(); },
                              [list](const QString& text) {
                                  if (const int index = list->findText(text, Qt::MatchExactly); index >= 0)
                                      list->setCurrentIndex(index);
                              }});
    connect(list, &QComboBox::currentTextChanged, this, [this, list] { NotifyRequestField(list->objectName()); });
}

void SettingsPanel::KeepTextBox(QLineEdit* box) {
    requestFields_.push_back(
        {box->objectName(), [box] { return box->text(); }, [box](const QString& text) { box->setText(text); }});
    connect(box, &QLineEdit::textChanged, this, [this, box] { NotifyRequestField(box->objectName()); });
}

void SettingsPanel::KeepElementGroup(QCheckBox* check, QButtonGroup* group) {
    const QString key = check->objectName() + data::kElementSuffix;
    requestFields_.push_back({key,
                              [group] {
                                  const int id = group->checkedId();
                                  return id < 0 ? QString() : QString::fromUtf8(kElementNames[id]);
                              },
                              [group](const QString& text) {
                                  for (int e = 0; e < 5; ++e)
                                      if (text == QString::fromUtf8(kElementNames[e]))
                                          group->button(e)->setChecked(true);
                              }});
    connect(group, &QButtonGroup::idToggled, this, [this, key] { NotifyRequestField(key); });
}

void SettingsPanel::KeepRequestFields() {
    // The sex is kept as the state of 男 (女 is its opposite).
    requestFields_.push_back({male_->objectName(), [this] { return male_->isChecked() ? kChecked : kUnchecked; },
                              [this](const QString& text) { (text == kChecked ? male_ : female_)->setChecked(true); }});
    connect(male_, &QAbstractButton::toggled, this, [this] { NotifyRequestField(male_->objectName()); });
    KeepList(length_);
    for (std::size_t g = 0; g < restrict_.size(); ++g) {
        KeepCheckBox(restrict_[g]);
        KeepElementGroup(restrict_[g], elementGroups_[g]);
    }
    KeepCheckBox(fixCharacter_);
    KeepList(fixPosition_);
    KeepTextBox(fixedText_);
    KeepCheckBox(useThreshold_);
    KeepTextBox(threshold_);
}

void SettingsPanel::NotifyRequestField(const QString& key) {
    for (const RequestField& field : requestFields_)
        if (field.key == key)
            emit requestFieldChanged(key, field.read());
}

void SettingsPanel::RestoreRequestState(const std::function<QString(const QString& key)>& read) {
    for (const RequestField& field : requestFields_)
        if (const QString text = read(field.key); !text.isEmpty())
            field.restore(text);
}

}  // namespace qiming::ui
