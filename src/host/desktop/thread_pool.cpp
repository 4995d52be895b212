/*
 * Shares the items of one job between the helpers and the calling thread, with the shared state
 * under one mutex. Item numbers are claimed with the lock held, and the work itself runs with it
 * released.
 */
#include "host/desktop/thread_pool.h"

#include <utility>

namespace host {

ThreadPool::ThreadPool(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { help(); });
}

ThreadPool::~ThreadPool() {
  {
    // Under the lock, the flag cannot slip in between a helper's check and its wait, which would
    // lose the wake-up.
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  jobArrived_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void ThreadPool::run(std::size_t count, const std::function<void(std::size_t)>& work) {
  // A lone item is done sooner than the helpers wake.
  if (count <= 1) {
    if (count == 1) work(0);
    return;
  }
  start(count, work);
  finish();
}

void ThreadPool::start(std::size_t count, const std::function<void(std::size_t)>& work) {
  const std::lock_guard lock(mutex_);
  work_ = &work;
  next_ = 0;
  count_ = count;
  // Helpers compare this number with the last they saw, so they join a job once.
  ++job_;
  jobArrived_.notify_all();
}

void ThreadPool::finish() {
  std::unique_lock lock(mutex_);
  workThrough(lock);
  // No items are left to claim by now, so a helper that wakes late does not touch the work.
  jobDone_.wait(lock, [&] { return busy_ == 0; });
  work_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ThreadPool::help() {
  std::unique_lock lock(mutex_);
  for (long seen = 0;;) {
    jobArrived_.wait(lock, [&] { return ending_ || job_ != seen; });
    if (ending_) return;
    seen = job_;
    workThrough(lock);
  }
}

void ThreadPool::workThrough(std::unique_lock<std::mutex>& lock) {
  ++busy_;
  while (next_ < count_) {
    const std::size_t item = next_++;
    lock.unlock();
    std::exception_ptr failure;
    try {
      (*work_)(item);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) {
      if (!failure_) failure_ = std::move(failure);
      // Marks the remaining items as taken, so that other threads stop too.
      next_ = count_;
    }
  }
  if (--busy_ == 0) jobDone_.notify_all();
}

}  // namespace host
