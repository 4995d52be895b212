// A few threads that share out the items of one job with the thread that asks for it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

class ThreadPool {
 public:
  explicit ThreadPool(int helpers);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  ~ThreadPool();

  // Calls `work` once with each number below `count`, and returns when all are done. The numbers
  // are taken in order, each by the first thread free, and done side by side. If `work` throws,
  // the numbers not yet taken are left, and the first exception is thrown here once the others
  // are done.
  void run(std::size_t count, const std::function<void(std::size_t)>& work);
  // The same in two halves, called from one thread: the helpers set to work, and that thread, free
  // in between, joins them and waits. `work` lasts until `finish`, which comes before the next job
  // and before the pool ends, and throws as `run` does.
  void start(std::size_t count, const std::function<void(std::size_t)>& work);
  void finish();

 private:
  void help();
  // Takes the next items while there are any. Called with the lock held, and returns with it.
  void workThrough(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable jobArrived_;
  std::condition_variable jobDone_;
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  std::size_t busy_ = 0;
  std::exception_ptr failure_;
  long job_ = 0;
  bool ending_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace host
