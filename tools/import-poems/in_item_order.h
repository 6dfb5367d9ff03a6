#pragma once
// Runs one job per item on several threads and hands the results to the calling thread in
// item order, whatever order the jobs finish in. Each thread has a worker of its own (state
// that is not safe to share, such as a converter). At most `window` results wait to be
// consumed, so a slow consumer holds the workers back instead of piling up results. A
// worker's exception stops the run and is rethrown in the calling thread when its item's
// turn comes.
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qiming::import_poems {

// Workers: a container of at least one worker, each with Result operator()(int item), one
// thread each. Consume: void(int item, Result&&).
template <typename Result, typename Workers, typename Consume>
void RunInItemOrder(int items, Workers& workers, int window, const Consume& consume) {
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
    };
    std::vector<Slot> pending(static_cast<std::size_t>(items));
    std::vector<bool> done(static_cast<std::size_t>(items), false);
    std::mutex mutex;
    std::condition_variable finished;  // a job finished
    std::condition_variable room;      // a result was consumed, or the run stops
    int next = 0;
    int consumed = 0;
    bool stop = false;

    auto work = [&](auto& worker) {
        for (;;) {
            int item = 0;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] { return stop || next >= items || next < consumed + window; });
                if (stop || next >= items)
                    return;
                item = next++;
            }
            Slot slot;
            try {
                slot.result.emplace(worker(item));
            } catch (...) {
                slot.error = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                pending[static_cast<std::size_t>(item)] = std::move(slot);
                done[static_cast<std::size_t>(item)] = true;
            }
            finished.notify_all();
        }
    };
    auto stopAll = [&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        room.notify_all();
    };

    std::vector<std::jthread> threads;
    for (auto& worker : workers)
        threads.emplace_back([&work, &worker] { work(worker); });
    try {
        for (int item = 0; item < items; ++item) {
            Slot slot;
            {
                std::unique_lock lock(mutex);
                finished.wait(lock, [&] { return done[static_cast<std::size_t>(item)]; });
                slot = std::move(pending[static_cast<std::size_t>(item)]);
                consumed = item + 1;
            }
            room.notify_all();
            if (slot.error)
                std::rethrow_exception(slot.error);
            consume(item, std::move(*slot.result));
        }
    } catch (...) {
        stopAll();
        throw;  // the threads join as they go out of scope
    }
}

}  // namespace qiming::import_poems
