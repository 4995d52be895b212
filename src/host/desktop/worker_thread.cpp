/*
 * Runs posted jobs in turn on one thread. The queue, the busy flag and the stored failure share
 * one mutex, and one condition serves both directions: a post wakes the thread, a finished job
 * wakes those who wait.
 */
#include "host/desktop/worker_thread.h"

#include <utility>

namespace host {

WorkerThread::WorkerThread() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

WorkerThread::~WorkerThread() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !isBusy_; });
  }
  thread_.request_stop();
  thread_.join();
}

void WorkerThread::post(Job job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void WorkerThread::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !isBusy_; });
  // The exchange empties failure_, so jobs posted after this call run again.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerThread::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    const bool isDropped = failure_ != nullptr;
    // The queue is already empty while the last job runs, so waiters need this flag too.
    isBusy_ = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
      if (!isDropped) job();
    } catch (...) {
      failure = std::current_exception();
    }
    // What the job holds goes before anyone hears that it is done.
    job = nullptr;
    lock.lock();
    if (failure) failure_ = std::move(failure);
    isBusy_ = false;
    changed_.notify_all();
  }
}

}  // namespace host
