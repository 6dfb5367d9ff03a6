// RunInItemOrder: results reach the consumer in item order whatever order the jobs finish
// in, workers never run further ahead than the window, a worker's exception reaches the
// caller. Jobs are held back with latches, never with sleeps.
#include <QTest>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <vector>

#include "import-poems/in_item_order.h"

using qiming::import_poems::RunInItemOrder;

namespace {

// Squares its item; the job of item 0 waits until the job of `lastItem` has run, so that
// item 0 finishes last. Counts the highest item started.
struct SlowFirstWorker {
    std::latch* lastDone;
    int lastItem;
    std::atomic<int>* highestStarted;

    int operator()(int item) {
        int seen = highestStarted->load();
        while (item > seen && !highestStarted->compare_exchange_weak(seen, item)) {
        }
        if (item == 0)
            lastDone->wait();
        if (item == lastItem)
            lastDone->count_down();
        return item * item;
    }
};

struct ThrowingWorker {
    int failingItem;
    int operator()(int item) const {
        if (item == failingItem)
            throw std::runtime_error("broken file");
        return item;
    }
};

}  // namespace

class InItemOrderTest : public QObject {
    Q_OBJECT
private slots:
    void consumedInItemOrder_data() {
        QTest::addColumn<int>("workers");
        QTest::newRow("two workers") << 2;
        QTest::newRow("five workers") << 5;
    }
    void consumedInItemOrder() {
        QFETCH(int, workers);
        constexpr int kItems = 40;
        std::latch lastDone(1);
        std::atomic<int> highestStarted{-1};
        std::vector<SlowFirstWorker> pool(static_cast<std::size_t>(workers),
                                          SlowFirstWorker{&lastDone, kItems - 1, &highestStarted});
        std::vector<int> items, results;
        RunInItemOrder<int>(kItems, pool, kItems, [&](int item, int&& result) {
            items.push_back(item);
            results.push_back(result);
        });
        QCOMPARE(static_cast<int>(items.size()), kItems);
        for (int i = 0; i < kItems; ++i) {
            QCOMPARE(items[static_cast<std::size_t>(i)], i);
            QCOMPARE(results[static_cast<std::size_t>(i)], i * i);
        }
    }

    void workersStayWithinTheWindow_data() {
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("window");
        QTest::newRow("one worker, window 1") << 1 << 1;
        QTest::newRow("three workers, window 3") << 3 << 3;
        QTest::newRow("four workers, window 6") << 4 << 6;
    }
    void workersStayWithinTheWindow() {
        QFETCH(int, workers);
        QFETCH(int, window);
        constexpr int kItems = 60;
        std::latch neverWaited(0);
        std::atomic<int> highestStarted{-1};
        // lastItem -1: item 0 does not wait (the latch is open) and nothing counts down.
        std::vector<SlowFirstWorker> pool(static_cast<std::size_t>(workers),
                                          SlowFirstWorker{&neverWaited, -1, &highestStarted});
        int consumed = 0;
        RunInItemOrder<int>(kItems, pool, window, [&](int item, int&&) {
            // Once item `item` is taken, jobs up to item + window may start, none further.
            QVERIFY2(highestStarted.load() < item + 1 + window, qPrintable(QString::number(highestStarted.load())));
            ++consumed;
        });
        QCOMPARE(consumed, kItems);
    }

    void workerExceptionReachesTheCaller() {
        std::vector<ThrowingWorker> pool(3, ThrowingWorker{7});
        std::vector<int> consumed;
        bool thrown = false;
        try {
            RunInItemOrder<int>(30, pool, 4, [&](int item, int&&) { consumed.push_back(item); });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QVERIFY(thrown);
        QCOMPARE(consumed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    }
};

QTEST_GUILESS_MAIN(InItemOrderTest)
#include "in_item_order_test.moc"
