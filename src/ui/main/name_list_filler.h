#pragma once
// Lists the paired names of a naming mode on a worker: the worker makes the rows and hands
// them to the model in batches through the window thread's event queue, numbered from 1.
// A new fill or the filler's end cancels a running one; its late batches are dropped.
#include <QFuture>
#include <QObject>

#include <atomic>
#include <memory>

#include "generation/paired_names.h"

namespace qiming::ui {

class NameTableModel;

class NameListFiller : public QObject {
    Q_OBJECT
public:
    explicit NameListFiller(NameTableModel& model, QObject* parent = nullptr);
    ~NameListFiller() override;

    // Empties the model and starts listing `names`; `finished` follows the last row.
    void Start(generation::PairedNames names);
    // Stops a running fill and waits for its worker.
    void Cancel();
    bool IsRunning() const { return running_; }

signals:
    void progressed(int listed, int total);
    void finished();

private:
    NameTableModel& model_;
    QFuture<void> worker_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    bool running_ = false;
};

}  // namespace qiming::ui
