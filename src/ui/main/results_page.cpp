#include "ui/main/results_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListView>
#include <QTextEdit>

#include "core/text.h"
#include "generation/score_label.h"
#include "qtgbk/gbk_qstring.h"
#include "report/name_report.h"
#include "ui/common/clipboard_copy.h"
#include "ui/common/entry_list_model.h"
#include "ui/common/styled_text.h"
#include "ui/common/user_dialogs.h"

namespace qiming::ui {

ResultsPage::ResultsPage(UserDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    results_ = new EntryListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("超级列表框1"));
    list_->setModel(results_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QListView::doubleClicked, this, [this] {
        const QString entry = SelectedEntry();
        if (!entry.isEmpty())
            emit reportRequested(entry, true);
    });

    auto* pickGroup = new QGroupBox(QStringLiteral("自选列表"), this);
    pickGroup->setObjectName(QStringLiteral("分组框自选列表"));
    pickBox_ = new QTextEdit(pickGroup);
    pickBox_->setObjectName(QStringLiteral("超级编辑框1"));
    pickBox_->setAcceptRichText(false);
    auto* pickLayout = new QHBoxLayout(pickGroup);
    pickLayout->addWidget(pickBox_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 3);
    layout->addWidget(pickGroup, 2);
}

QString ResultsPage::SelectedEntry() const {
    const QModelIndex index = list_->currentIndex();
    return index.isValid() && list_->selectionModel()->isSelected(index) ? results_->EntryAt(index.row()) : QString();
}

std::string ResultsPage::SelectedFullName() const {
    const QString entry = SelectedEntry();
    return entry.isEmpty() ? std::string() : report::FullNameOfRequest(entry.toStdString());
}

void ResultsPage::ReportOnSelected() {
    const QString entry = SelectedEntry();
    if (!entry.isEmpty())
        emit reportRequested(entry, false);
}

void ResultsPage::CopySelected() { CopyAndReport(dialogs_, this, SelectedEntry()); }

void ResultsPage::AddToPickBox(const QString& entry) {
    if (entry.isEmpty() || pickedEntries_.contains(entry))
        return;
    pickedEntries_.insert(entry);
    const auto score = generation::ScoreFromEntry(qtgbk::ToGbk(entry));
    const QColor colour = score == 100 ? QColor(255, 0, 0) : QColor(0, 136, 255);
    AppendStyledLine(pickBox_, entry, true, colour, 10);
}

QString ResultsPage::PickBoxText() const {
    return pickBox_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace qiming::ui
