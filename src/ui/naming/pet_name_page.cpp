#include "ui/naming/pet_name_page.h"

#include <QApplication>
#include <QClipboard>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <random>

#include "core/text.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/common/table_views.h"
#include "ui/naming/pet_name_table_model.h"

namespace qiming::ui {

namespace {

const QString kExplanation = QStringLiteral(
    "“小名”一般只在家庭和亲朋好友之间使用。但“小名”却是我们“尊姓大名”的前身。同一小名，不同人使用，数里评价不同");

QRadioButton* AddPattern(QHBoxLayout* row, QWidget* parent, const char* name, const QString& caption,
                         const QString& example) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    row->addWidget(button);
    row->addWidget(new QLabel(example, parent));
    row->addSpacing(16);
    return button;
}

}  // namespace

PetNamePage::PetNamePage(std::function<QString()> familyName, QPushButton* generateButton, QWidget* parent)
    : QWidget(parent), familyName_(std::move(familyName)), generate_(generateButton), random_(std::random_device{}()) {
    auto* explanation = new QLabel(kExplanation, this);
    explanation->setWordWrap(true);

    rows_ = new PetNameTableModel(this);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("超级列表框取小名"));
    list_->setModel(rows_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    UseFontRowHeight(list_);
    EnableHeaderSorting(list_);
    list_->horizontalHeader()->setStretchLastSection(false);
    // The evaluation holds up to about thirty characters.
    FitColumnsToTexts(list_, {QStringLiteral("0000"), QStringLiteral("欧阳明明"), QStringLiteral("zhuang zhuang "),
                              QStringLiteral("土-水-土"), QStringLiteral("17-15-18"), QString(30, QChar(0x5B57)),
                              QStringLiteral("大吉")});
    connect(list_, &QTableView::doubleClicked, this, &PetNamePage::CopySelectedRow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(BuildPatternRow());
    layout->addWidget(list_, 1);
}

QWidget* PetNamePage::BuildPatternRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    doubled_ = AddPattern(layout, row, "单选框AA型", QStringLiteral("【AA型】"), QStringLiteral("如(贝贝)"));
    little_ = AddPattern(layout, row, "单选框小A型", QStringLiteral("【小A型】"), QStringLiteral("如(小宇)"));
    withEr_ = AddPattern(layout, row, "单选框A儿型", QStringLiteral("【A儿型】"), QStringLiteral("如(花儿)"));
    doubled_->setChecked(true);
    layout->addStretch(1);
    auto* evaluate = new QPushButton(QStringLiteral("自定义测算"), row);
    evaluate->setObjectName(QStringLiteral("按钮自定义测算"));
    customName_ = new QLineEdit(row);
    customName_->setObjectName(QStringLiteral("编辑框自定义测算"));
    customName_->setMaximumWidth(120);
    customName_->hide();  // shown by the first press of 自定义测算
    layout->addWidget(customName_);
    layout->addWidget(evaluate);
    connect(evaluate, &QPushButton::clicked, this, &PetNamePage::EvaluateCustomName);
    return row;
}

std::optional<generation::PetPattern> PetNamePage::SelectedPattern() const {
    if (doubled_->isChecked())
        return generation::PetPattern::DoubledA;
    if (little_->isChecked())
        return generation::PetPattern::LittleA;
    if (withEr_->isChecked())
        return generation::PetPattern::AWithEr;
    return std::nullopt;
}

void PetNamePage::Generate() {
    ++run_;
    rows_->Clear();
    const auto pattern = SelectedPattern();
    if (!pattern)
        return;
    generate_->setEnabled(false);
    const int run = run_;
    const std::string family = qtgbk::ToGbk(familyName_());
    const auto seed = random_();
    using Rows = std::vector<generation::PetNameRow>;
    auto* watcher = new QFutureWatcher<Rows>(this);
    connect(watcher, &QFutureWatcher<Rows>::finished, this, [this, watcher, run] {
        if (run == run_) {
            rows_->AppendRows(watcher->result());
            emit petNamesFilled();
        }
        generate_->setEnabled(true);
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([pattern = *pattern, family, seed] {
        generation::RandomEngine random(seed);
        return generation::FillPetNames(pattern, family, random);
    }));
}

void PetNamePage::EvaluateCustomName() {
    ++run_;  // a list still filling no longer enters the list
    customName_->show();
    customName_->setFocus();
    rows_->Clear();
    const auto row = generation::EvaluateCustomPetName(qtgbk::ToGbk(customName_->text()), qtgbk::ToGbk(familyName_()));
    if (row)
        rows_->AppendRows({*row});
}

void PetNamePage::CopySelectedRow() {
    const QModelIndex index = list_->currentIndex();
    const generation::PetNameRow* row = index.isValid() ? rows_->RowAt(index.row()) : nullptr;
    if (row)
        QApplication::clipboard()->setText(qtgbk::FromGbk(generation::CopyPetRow(*row)));
}

}  // namespace qiming::ui
