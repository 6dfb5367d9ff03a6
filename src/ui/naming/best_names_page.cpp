#include "ui/naming/best_names_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "core/text.h"
#include "generation/score_label.h"
#include "qtgbk/gbk_qstring.h"
#include "report/birth_reading.h"
#include "ui/common/clipboard_copy.h"
#include "ui/common/table_views.h"
#include "ui/main/name_table_model.h"
#include "ui/naming/best_names_model.h"

namespace qiming::ui {

namespace {

constexpr int kPercent = 100;
constexpr int kHighestWeight = 10;
// The rank weights' labels and control names, in the order of generation::RankWeights.
constexpr std::array<const char*, 7> kWeightLabels = {"数理", "喜用神", "寓意", "音律", "独特", "出处", "时代感"};
// The styles of the style list, in its order.
constexpr std::array<std::pair<const char*, generation::NameStyle>, 3> kStyles = {
    std::pair{"当下", generation::NameStyle::Modern}, std::pair{"古典", generation::NameStyle::Classic},
    std::pair{"不限", generation::NameStyle::Any}};

std::array<int, 7> WeightValues(const generation::RankWeights& w) {
    return {w.numerology, w.favourable, w.meaning, w.sound, w.uniqueness, w.source, w.era};
}
QString CountText(std::size_t count) { return QStringLiteral("共 %1 个名字").arg(count); }

}  // namespace

BestNamesPage::BestNamesPage(const NamingModeServices& services, QWidget* parent)
    : QWidget(parent), services_(services), verdicts_(services.verdicts) {
    model_ = new BestNamesModel(verdicts_, this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("超级列表框优选"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    UseFontRowHeight(view_);
    view_->horizontalHeader()->setStretchLastSection(true);
    FitColumnsToTexts(view_, NameTableWidestTexts());
    EnableHeaderSorting(view_);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QTableView::doubleClicked, this, &BestNamesPage::ReportOnSelected);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFilterRow());
    layout->addWidget(view_, 1);
}

BestNamesPage::~BestNamesPage() {
    CancelRunning();
    for (QFuture<generation::BestNamesResult>& search : searches_)
        if (search.isValid())  // a future whose result was taken is finished and no longer valid
            search.waitForFinished();
}

QWidget* BestNamesPage::BuildFilterRow() {
    auto* row = new QWidget(this);
    minimumScore_ = new QSpinBox(row);
    minimumScore_->setObjectName(QStringLiteral("编辑框最低分数"));
    minimumScore_->setRange(0, kPercent);
    minimumScore_->setValue(0);
    avoidedCharacters_ = new QLineEdit(row);
    avoidedCharacters_->setObjectName(QStringLiteral("编辑框避用字"));
    avoidedCharacters_->setPlaceholderText(QStringLiteral("不想用的字"));
    avoidedNames_ = new QLineEdit(row);
    avoidedNames_->setObjectName(QStringLiteral("编辑框避讳姓名"));
    avoidedNames_->setPlaceholderText(QStringLiteral("长辈姓名，用逗号隔开"));
    commonOnly_ = new QCheckBox(QStringLiteral("只用常用字"), row);
    commonOnly_->setObjectName(QStringLiteral("选择框只用常用字"));
    start_ = new QPushButton(QStringLiteral("开始优选"), row);
    start_->setObjectName(QStringLiteral("按钮开始优选"));
    progress_ = new QProgressBar(row);
    progress_->setObjectName(QStringLiteral("进度条优选"));
    progress_->setRange(0, kPercent);
    progress_->setValue(0);
    count_ = new QLabel(CountText(0), row);
    count_->setObjectName(QStringLiteral("标签优选个数"));
    showFlagged_ = new QCheckBox(QStringLiteral("显示不宜的名字"), row);
    showFlagged_->setObjectName(QStringLiteral("选择框显示不宜"));
    const std::array<int, 7> defaultWeights = WeightValues(generation::WeightsOf(generation::NameStyle::Modern));
    style_ = new QComboBox(row);
    style_->setObjectName(QStringLiteral("组合框风格"));
    for (const auto& [label, style] : kStyles)
        style_->addItem(QString::fromUtf8(label));
    auto* ranking = new QHBoxLayout;
    ranking->addWidget(new QLabel(QStringLiteral("风格："), row));
    ranking->addWidget(style_);
    ranking->addWidget(new QLabel(QStringLiteral("排序权重："), row));
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        weights_[i] = new QSpinBox(row);
        weights_[i]->setObjectName(QStringLiteral("编辑框权重") + QString::fromUtf8(kWeightLabels[i]));
        weights_[i]->setRange(0, kHighestWeight);
        weights_[i]->setValue(defaultWeights[i]);
        ranking->addWidget(new QLabel(QString::fromUtf8(kWeightLabels[i]), row));
        ranking->addWidget(weights_[i]);
    }
    connect(style_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(kStyles.size()))
            return;
        const std::array<int, 7> values = WeightValues(generation::WeightsOf(kStyles[std::size_t(index)].second));
        for (std::size_t i = 0; i < weights_.size(); ++i)
            weights_[i]->setValue(values[i]);
    });
    ranking->addStretch(1);
    ranking->addWidget(showFlagged_);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("最低分数："), row));
    filters->addWidget(minimumScore_);
    filters->addWidget(new QLabel(QStringLiteral("避用字："), row));
    filters->addWidget(avoidedCharacters_, 1);
    filters->addWidget(new QLabel(QStringLiteral("避讳（同音不用）："), row));
    filters->addWidget(avoidedNames_, 1);
    filters->addWidget(commonOnly_);
    auto* run = new QHBoxLayout;
    run->addWidget(start_);
    run->addWidget(progress_, 1);
    run->addWidget(count_);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filters);
    layout->addLayout(ranking);
    layout->addLayout(run);
    return row;
}

generation::NameFilters BestNamesPage::ReadFilters() const {
    const std::vector<core::Hanzi> avoided = core::HanziIn(qtgbk::ToGbk(avoidedCharacters_->text()));
    return {
        .minimumScore = minimumScore_->value(),
        .avoidedCharacters = {avoided.begin(), avoided.end()},
        .avoidedNames = core::ParseNameList(qtgbk::ToGbk(avoidedNames_->text())),
        .commonOnly = commonOnly_->isChecked(),
    };
}

void BestNamesPage::ReadRanking(generation::BestNamesQuery& query) const {
    query.showFlagged = showFlagged_->isChecked();
    generation::RankWeights& w = query.weights;
    for (auto [field, box] :
         {std::pair{&w.numerology, weights_[0]}, std::pair{&w.favourable, weights_[1]},
          std::pair{&w.meaning, weights_[2]}, std::pair{&w.sound, weights_[3]}, std::pair{&w.uniqueness, weights_[4]},
          std::pair{&w.source, weights_[5]}, std::pair{&w.era, weights_[6]}})
        *field = box->value();
}

void BestNamesPage::Start(generation::BestNamesQuery query, const report::BirthFields& birth) {
    CancelRunning();
    const int run = ++run_;
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    running_ = true;
    model_->SetRows({});
    progress_->setValue(0);
    count_->setText(CountText(0));
    Watch(run, Search(run, std::move(query), birth));
}

QFuture<generation::BestNamesResult> BestNamesPage::Search(int run, generation::BestNamesQuery query,
                                                           const report::BirthFields& birth) {
    // The worker posts a progress step only when the percentage changes.
    auto progress = [this, run, shown = -1](std::size_t examined, std::size_t candidates) mutable {
        const int percent = candidates == 0 ? kPercent : static_cast<int>(examined * kPercent / candidates);
        if (percent == shown)
            return;
        shown = percent;
        QMetaObject::invokeMethod(
            this, [this, run, percent] { ShowProgress(run, percent); }, Qt::QueuedConnection);
    };
    QFuture<generation::BestNamesResult> search = QtConcurrent::run(
        [&verdicts = verdicts_, query = std::move(query), birth, cancelled = cancelled_, progress]() mutable {
            query.favourable = report::FavourableElementsOf(birth);
            return generation::FindBestNames(query, verdicts, *cancelled, progress);
        });
    searches_.removeIf([](const QFuture<generation::BestNamesResult>& f) { return !f.isValid() || f.isFinished(); });
    searches_.append(search);
    return search;
}

void BestNamesPage::Watch(int run, const QFuture<generation::BestNamesResult>& search) {
    auto* watcher = new QFutureWatcher<generation::BestNamesResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, run, watcher] {
        ShowResult(run, watcher->future());
        watcher->deleteLater();
    });
    watcher->setFuture(search);
}

void BestNamesPage::CancelRunning() {
    if (cancelled_)
        cancelled_->store(true);
    running_ = false;
}

void BestNamesPage::ShowProgress(int run, int percent) {
    if (run == run_ && running_)
        progress_->setValue(percent);
}

void BestNamesPage::ShowResult(int run, QFuture<generation::BestNamesResult> future) {
    if (run != run_ || !running_)
        return;
    generation::BestNamesResult result = future.takeResult();
    running_ = false;
    progress_->setValue(kPercent);
    count_->setText(CountText(result.names.size()));
    model_->SetNames(std::move(result.names));
    emit searchFinished(result.complete);
}

std::optional<generation::RankedName> BestNamesPage::SelectedRankedName() const {
    const QModelIndex index = view_->currentIndex();
    if (!index.isValid() || !view_->selectionModel()->isRowSelected(index.row(), {}))
        return std::nullopt;
    return model_->NameAt(index.row());
}

std::string BestNamesPage::SelectedName() const {
    const std::optional<generation::RankedName> name = SelectedRankedName();
    return name ? name->name.Gbk() : std::string();
}

QString BestNamesPage::SelectedRequest() const {
    const std::optional<generation::RankedName> name = SelectedRankedName();
    if (!name)
        return {};
    return qtgbk::FromGbk(name->name.Gbk() + generation::ScoreLabel(name->score));
}

void BestNamesPage::ReportOnSelected() {
    const QString request = SelectedRequest();
    if (!request.isEmpty())
        emit reportRequested(request, false);
}

void BestNamesPage::CopySelected() { CopyAndReport(services_.dialogs, this, qtgbk::FromGbk(SelectedName())); }

void BestNamesPage::AddSelectedToList() {
    const std::string name = SelectedName();
    if (!name.empty())
        AddFavouritesAndReport(services_, this, {name});
}

}  // namespace qiming::ui
