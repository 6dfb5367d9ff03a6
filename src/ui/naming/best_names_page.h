#pragma once
// Page 11 "优选名字": every name the current settings allow, ranked, with the filters of
// the search, a progress bar and a count. The search runs on a worker; starting again
// while it runs cancels the running search and drops its result.
#include <QFuture>
#include <QList>
#include <QWidget>

class QComboBox;

#include <array>

#include <atomic>
#include <memory>
#include <optional>

#include "core/three_talents.h"
#include "generation/best_names.h"
#include "report/birth_moment.h"
#include "ui/common/page_roles.h"
#include "ui/naming/naming_mode_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace qiming::ui {

class BestNamesModel;

class BestNamesPage : public QWidget, public NameMenuPage {
    Q_OBJECT
public:
    explicit BestNamesPage(const NamingModeServices& services, QWidget* parent = nullptr);
    // Cancels the searches still running and waits for them to stop.
    ~BestNamesPage() override;

    // The filters as the page's controls read now (GBK texts).
    generation::NameFilters ReadFilters() const;
    // Sets the rank weights and whether flagged names are shown, as the controls read now.
    void ReadRanking(generation::BestNamesQuery& query) const;
    // Searches for `query`; the favourable elements are the elements the eight characters
    // of `birth` lack, worked out on the worker.
    void Start(generation::BestNamesQuery query, const report::BirthFields& birth);
    bool IsRunning() const { return running_; }

    QPushButton* StartButton() const { return start_; }
    QTableView* View() const { return view_; }
    BestNamesModel& Model() const { return *model_; }
    // GBK name of the selected row, or empty.
    std::string SelectedName() const;
    // The selected name followed by its score label (the report request), or empty.
    QString SelectedRequest() const;

    // 右键菜单: report, copy the name, add it to the favourites.
    void ReportOnSelected() override;
    std::string SelectedFullName() const override { return SelectedName(); }
    void CopySelected() override;
    void AddSelectedToList() override;

signals:
    void reportRequested(const QString& request, bool modal);
    // A search ended and its names are listed; `complete` is false after a cancellation.
    void searchFinished(bool complete);

private:
    QWidget* BuildFilterRow();
    std::optional<generation::RankedName> SelectedRankedName() const;
    // Runs the search of number `run` on a worker.
    QFuture<generation::BestNamesResult> Search(int run, generation::BestNamesQuery query,
                                                const report::BirthFields& birth);
    // Shows the result of search `run` when it ends, unless a later search has started.
    void Watch(int run, const QFuture<generation::BestNamesResult>& search);
    void ShowProgress(int run, int percent);
    void ShowResult(int run, QFuture<generation::BestNamesResult> future);
    void CancelRunning();

    NamingModeServices services_;
    const core::ThreeTalentsTable& verdicts_;
    QSpinBox* minimumScore_ = nullptr;
    QLineEdit* avoidedCharacters_ = nullptr;
    QLineEdit* avoidedNames_ = nullptr;
    QCheckBox* commonOnly_ = nullptr;
    QCheckBox* showFlagged_ = nullptr;
    std::array<QSpinBox*, 7> weights_{};  // numerology favourable meaning sound uniqueness source era
    QComboBox* style_ = nullptr;          // 当下 古典 不限: sets the weights of that style
    QPushButton* start_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* count_ = nullptr;
    QTableView* view_ = nullptr;
    BestNamesModel* model_ = nullptr;

    int run_ = 0;  // number of the latest search; results of earlier ones are dropped
    bool running_ = false;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QList<QFuture<generation::BestNamesResult>> searches_;  // every search that may still run
};

}  // namespace qiming::ui
