// A pool of worker threads, each pinned (through the sandboxes it starts) to a core of its
// own, taking jobs in the order they were given; jobs not started when it is destroyed are
// dropped. A job gets its worker's number, so that
// it can keep that worker's sandbox; its result or its fault comes back through a future.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace judge {

class Pool {
public:
    explicit Pool(int workers)
    {
        for (int w = 0; w < workers; w++)
            threads.emplace_back([this, w] { work(w); });
    }
    ~Pool()
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            closing = true;
            jobs.clear(); // a fault or Ctrl-C: what has not started is not run
        }
        ready.notify_all();
        for (std::thread &t : threads)
            t.join();
    }
    Pool(const Pool &) = delete;
    Pool &operator=(const Pool &) = delete;

    int size() const { return (int)threads.size(); }

    template <class T> std::future<T> run(std::function<T(int)> job)
    {
        auto promise = std::make_shared<std::promise<T>>();
        std::future<T> result = promise->get_future();
        {
            std::lock_guard<std::mutex> hold(lock);
            jobs.push_back([promise, job](int worker) {
                try {
                    if constexpr (std::is_void_v<T>) {
                        job(worker);
                        promise->set_value();
                    } else {
                        promise->set_value(job(worker));
                    }
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
            });
        }
        ready.notify_one();
        return result;
    }

private:
    void work(int worker)
    {
        for (;;) {
            std::function<void(int)> job;
            {
                std::unique_lock<std::mutex> hold(lock);
                ready.wait(hold, [this] { return closing || !jobs.empty(); });
                if (jobs.empty())
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job(worker);
        }
    }

    std::mutex lock;
    std::condition_variable ready;
    std::deque<std::function<void(int)>> jobs;
    bool closing = false;
    std::vector<std::thread> threads;
};

} // namespace judge
