// A thread of its own that runs jobs one after another, in the order that they come.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class WorkerThread {
 public:
  using Job = std::function<void()>;

  WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  // Does the jobs that are left first. A failure that nothing waited for ends with it.
  ~WorkerThread();

  void post(Job job);
  // Returns once every job so far is done. If one threw, the jobs after it, up to this call, are
  // dropped undone, as each may count on those before it, and its exception is thrown here.
  void wait();

 private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> jobs_;
  bool isBusy_ = false;
  std::exception_ptr failure_;
  std::jthread thread_;
};

}  // namespace host
