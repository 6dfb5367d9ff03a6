#include "ui/naming/poetry_page.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include "core/text.h"
#include "generation/name_row.h"
#include "generation/poetry.h"
#include "generation/spreadsheet_export.h"
#include "platform/desktop.h"
#include "qtgbk/gbk_qstring.h"
#include "ui/common/busy_window.h"
#include "ui/common/chinese_texts.h"
#include "ui/common/clipboard_copy.h"
#include "ui/common/named_widgets.h"
#include "ui/common/table_views.h"
#include "ui/common/user_dialogs.h"
#include "ui/main/name_list_panel.h"
#include "ui/main/name_table_model.h"
#include "ui/main/name_table_printer.h"
#include "ui/main/settings_panel.h"

namespace qiming::ui {

namespace {

const QString kCaption = QStringLiteral("瑞禾清嘉起名软件");

QTreeWidget* NewBrowseList(const QString& objectName, const QString& secondColumn, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(objectName);
    list->setHeaderLabels({QStringLiteral("编号"), secondColumn});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->resizeSection(0, list->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    ShowAtLeastRows(list, 8);
    return list;
}

// Text of the selected row's column, or empty.
QString SelectedText(const QTreeWidget* list, int column) {
    const QTreeWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text(column) : QString();
}

// A row of the titles list: the running number and the title shown, the poem's own number
// kept with it (and shown as the row's tip).
QTreeWidgetItem* NewTitleItem(int row, const remote::TitleRow& title) {
    auto* item = new QTreeWidgetItem(QStringList{QString::number(row), qtgbk::FromGbk(title.title)});
    const QString number = QString::fromStdString(title.number);
    item->setData(0, PoetryPage::kPoemNumberRole, number);
    if (!number.isEmpty())
        for (int column = 0; column < item->columnCount(); ++column)
            item->setToolTip(column, QStringLiteral("诗词编号 ") + number);
    return item;
}

remote::TitleRow TitleRowOf(const QTreeWidgetItem& item) {
    return {qtgbk::ToGbk(item.text(1)), item.data(0, PoetryPage::kPoemNumberRole).toString().toStdString()};
}

generation::SpreadsheetTable TableOf(const NameTableModel& model) {
    generation::SpreadsheetTable table;
    for (const auto title : generation::NameRowTitles())
        table.titles.emplace_back(title);
    table.rows.reserve(static_cast<std::size_t>(model.rowCount()));
    for (int row = 0; row < model.rowCount(); ++row) {
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (int column = 0; column < model.columnCount(); ++column)
            cells.push_back(model.data(model.index(row, column)).toString().toStdString());
    }
    return table;
}

}  // namespace

PoetryPage::PoetryPage(NamingModeServices services, remote::SelectRunner& poems, platform::Desktop& desktop,
                       const data::DeploySettings& deploy, QWidget* parent)
    : QWidget(parent), services_(services), poems_(poems), desktop_(desktop), deploy_(deploy) {
    poets_ = NewBrowseList(QStringLiteral("超级列表框诗人"), QStringLiteral("诗人"), this);
    titles_ = NewBrowseList(QStringLiteral("超级列表框诗词标题"), QStringLiteral("诗词标题"), this);
    poem_ = new QPlainTextEdit(this);
    poem_->setObjectName(QStringLiteral("编辑框诗内容"));
    list_ = new NameListPanel(services_.verdicts, QStringLiteral("超级列表框诗词模式"),
                              QStringLiteral("进度条诗词模式"), Qt::Vertical, this);
    connect(poets_, &QTreeWidget::itemDoubleClicked, this, &PoetryPage::ShowTitles);
    connect(titles_, &QTreeWidget::itemDoubleClicked, this, &PoetryPage::ShowPoem);
    connect(list_->View(), &QTableView::doubleClicked, this, &PoetryPage::ReportOnSelected);
    connect(list_, &NameListPanel::filled, this, [this] { services_.settings.GenerateButton()->setEnabled(true); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(BuildDynastyButtons(), 0, 0, 1, 3);
    layout->addWidget(poets_, 1, 0);
    layout->addWidget(titles_, 1, 1);
    layout->addWidget(poem_, 1, 2);
    layout->addWidget(list_, 2, 0, 1, 3);
    layout->addWidget(BuildNameButtons(), 3, 0, 1, 3);
    layout->setRowStretch(1, 2);
    layout->setRowStretch(2, 3);
}

PoetryPage::~PoetryPage() {
    if (busy_)
        busy_->close();
}

QWidget* PoetryPage::BuildDynastyButtons() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < remote::kDynastyCount; ++i) {
        const std::string_view name = remote::DynastyName(i + 1);
        const QString dynasty = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        auto* button =
            NamedButton(QStringLiteral("超级按钮_") + dynasty, QStringLiteral("%1.%2").arg(i + 1).arg(dynasty), box);
        connect(button, &QPushButton::clicked, this, [this, i] { ShowPoets(i + 1); });
        grid->addWidget(button, i / 7, i % 7);
        dynastyButtons_.push_back(button);
    }
    return box;
}

QWidget* PoetryPage::BuildNameButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto add = [this, box, row](const char* name, const char* caption, void (PoetryPage::*action)()) {
        QPushButton* button = NamedButton(QString::fromUtf8(name), QString::fromUtf8(caption), box);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    };
    add("按钮百度搜一下", "百度搜一下", &PoetryPage::SearchSelectedName);
    add("按钮3", "收藏所选", &PoetryPage::AddAllSelectedToFavourites);
    add("按钮打印", "打印", &PoetryPage::PrintList);
    add("按钮导出1", "导出", &PoetryPage::ExportToSpreadsheet);
    row->addStretch(1);
    return box;
}

void PoetryPage::BeginBusy() {
    browsing_ = true;
    busy_ = new BusyWindow;  // a window of its own: it stays on screen while the main window is hidden
    // However the busy window goes (the reply, its own time limit, the window system), the
    // main window comes back with it.
    connect(busy_, &QObject::destroyed, window(), &QWidget::show);
    busy_->show();
    if (busy_->isVisible())
        window()->hide();
}

void PoetryPage::EndBusy() {
    if (busy_)
        busy_->close();
    window()->show();
    browsing_ = false;
}

void PoetryPage::EndBusyAfter(bool answered) {
    EndBusy();
    if (!answered)
        services_.dialogs.Fail(this, kCaption, kServiceFailed);
}

void PoetryPage::ShowPoets(int dynasty) {
    currentDynasty_ = dynasty;
    poets_->clear();
    BeginBusy();
    poems_.Poets(dynasty, this, [this, dynasty](std::optional<std::vector<remote::PoetRow>> poets) {
        for (const remote::PoetRow& poet : poets.value_or(std::vector<remote::PoetRow>{}))
            poets_->addTopLevelItem(
                new QTreeWidgetItem(QStringList{qtgbk::FromGbk(poet.id), qtgbk::FromGbk(poet.name)}));
        if (poets && poets->empty())
            ShowNothingCollected(dynasty);
        EndBusyAfter(poets.has_value());
    });
}

void PoetryPage::ShowNothingCollected(int dynasty) {
    auto* word = new QTreeWidgetItem(QStringList{QString(), kNothingCollected});
    word->setFlags(Qt::NoItemFlags);
    poets_->addTopLevelItem(word);
    if (dynasty < 1 || dynasty > static_cast<int>(dynastyButtons_.size()))
        return;
    QPushButton* button = dynastyButtons_[static_cast<std::size_t>(dynasty - 1)];
    button->setEnabled(false);
    button->setToolTip(kNothingCollected);
}

void PoetryPage::ShowTitles() {
    titles_->clear();
    BeginBusy();
    titlesPoetId_ = qtgbk::ToGbk(SelectedText(poets_, 0));
    poems_.Titles(currentDynasty_, titlesPoetId_, this, [this](std::optional<std::vector<remote::TitleRow>> titles) {
        int row = 0;
        for (const remote::TitleRow& title : titles.value_or(std::vector<remote::TitleRow>{}))
            titles_->addTopLevelItem(NewTitleItem(++row, title));
        EndBusyAfter(titles.has_value());
    });
}

void PoetryPage::ShowPoem() {
    BeginBusy();
    poem_->clear();
    // By the poem's own number: a title repeats between poets and within one poet's work
    // (苏轼 wrote four 水调歌头).
    const QTreeWidgetItem* item = titles_->currentItem();
    const remote::TitleRow row = item && item->isSelected() ? TitleRowOf(*item) : remote::TitleRow{};
    poems_.PoemOfRow(row, titlesPoetId_, this, [this](std::optional<std::string> text) {
        poem_->setPlainText(qtgbk::FromGbk(generation::PoemBoxText(text.value_or(std::string{})))
                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EndBusyAfter(text.has_value());
    });
}

void PoetryPage::Generate() {
    if (poem_->toPlainText().isEmpty())
        return;
    const std::string family = qtgbk::ToGbk(services_.settings.FamilyNameText());
    services_.settings.GenerateButton()->setEnabled(false);
    list_->Fill(generation::PairedNames(family, generation::PoemNameCharacters(qtgbk::ToGbk(poem_->toPlainText()))));
}

std::string PoetryPage::SelectedFullName() const { return list_->SelectedName(); }

void PoetryPage::ReportOnSelected() {
    const std::string name = list_->SelectedName();
    if (!name.empty())
        emit reportRequested(list_->ReportRequestFor(name), false);
}

void PoetryPage::CopySelected() { CopyAndReport(services_.dialogs, this, qtgbk::FromGbk(list_->SelectedName())); }

void PoetryPage::AddSelectedToList() {
    const std::string name = list_->SelectedName();
    if (!name.empty())
        AddFavouritesAndReport(services_, this, {name});
}

void PoetryPage::AddAllSelectedToFavourites() {
    const std::vector<std::string> names = list_->SelectedNames();
    if (!names.empty())
        AddFavouritesAndReport(services_, this, names);
}

void PoetryPage::SearchSelectedName() {
    desktop_.OpenAddress(generation::NameSearchAddress(deploy_.searchSite, qtgbk::FromGbk(list_->SelectedName())));
}

void PoetryPage::ExportToSpreadsheet() {
    QString path = services_.dialogs.ChooseSaveFile(this, QStringLiteral("EXCEL文件 (*.xlsx)"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    const auto written =
        generation::ExportPoemNamesToSpreadsheet(QFile::encodeName(path).toStdString(), TableOf(list_->Model()));
    if (!written)
        services_.dialogs.Fail(
            this, kCaption,
            WithSystemReason(QStringLiteral("导出失败：无法写入电子表格 ") + QDir::toNativeSeparators(path),
                             QString::fromStdString(written.error())));
}

void PoetryPage::PrintList() {
    auto* preview = new QPrintPreviewDialog(this);
    preview->setObjectName(QStringLiteral("打印机1"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintNameTable(*printer, kPrintTitle, list_->Model()); });
    preview->open();
}

}  // namespace qiming::ui
