#include "ui/main/name_list_filler.h"

#include <QtConcurrent>

#include "ui/main/name_table_model.h"

namespace qiming::ui {

namespace {
constexpr std::size_t kBatchRows = 4096;
}

NameListFiller::NameListFiller(NameTableModel& model, QObject* parent) : QObject(parent), model_(model) {}

NameListFiller::~NameListFiller() { Cancel(); }

void NameListFiller::Cancel() {
    if (cancelled_)
        cancelled_->store(true);
    worker_.waitForFinished();
    running_ = false;
}

void NameListFiller::Start(generation::PairedNames names) {
    Cancel();
    model_.Clear();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    cancelled_ = cancelled;
    running_ = true;
    const int total = static_cast<int>(names.size());
    auto deliver = [this, cancelled, total](PackedNames batch, int firstNumber) {
        QMetaObject::invokeMethod(
            this,
            [this, cancelled, total, batch = std::move(batch), firstNumber] {
                if (cancelled->load())
                    return;
                model_.AppendNames(batch, firstNumber);
                emit progressed(model_.rowCount(), total);
            },
            Qt::QueuedConnection);
    };
    worker_ = QtConcurrent::run([this, names = std::move(names), cancelled, deliver] {
        PackedNames batch;
        int firstNumber = 1;
        for (std::size_t k = 0; k < names.size() && !cancelled->load(); ++k) {
            batch.Add(names[k]);
            if (batch.size() == kBatchRows) {
                deliver(std::exchange(batch, {}), firstNumber);
                firstNumber = static_cast<int>(k + 2);
            }
        }
        deliver(std::move(batch), firstNumber);
        QMetaObject::invokeMethod(
            this,
            [this, cancelled] {
                if (cancelled->load())
                    return;
                running_ = false;
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace qiming::ui
