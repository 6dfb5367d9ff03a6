#pragma once
// The name list of a naming mode (combination, poetry): a table with the eight columns of
// NameTableModel, filled by a worker, with a progress bar that follows the filling.
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "core/three_talents.h"
#include "generation/paired_names.h"

class QProgressBar;
class QTableView;

namespace qiming::ui {

class NameListFiller;
class NameTableModel;

class NameListPanel : public QWidget {
    Q_OBJECT
public:
    NameListPanel(const core::ThreeTalentsTable& verdicts, const QString& listName, const QString& progressName,
                  Qt::Orientation progressOrientation, QWidget* parent = nullptr);

    // Empties the list and lists `names` on a worker; `filled` follows the last row.
    void Fill(generation::PairedNames names);
    bool IsFilling() const;

    // GBK name (column 1) of the selected row, empty when no row is selected.
    std::string SelectedName() const;
    // GBK names of every selected row, in list order.
    std::vector<std::string> SelectedNames() const;
    // The report window's request for a listed name: name + ScoreLabel of its score.
    QString ReportRequestFor(const std::string& name) const;

    QTableView* View() const { return view_; }
    NameTableModel& Model() const { return *model_; }
    QProgressBar* Progress() const { return progress_; }

signals:
    void filled();

private:
    const core::ThreeTalentsTable& verdicts_;
    NameTableModel* model_ = nullptr;
    NameListFiller* filler_ = nullptr;
    QTableView* view_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace qiming::ui
