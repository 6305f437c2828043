#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ember::inline Velmora::inline AdManagement {

/// Carries the networks' reports from whichever thread makes them to the frame loop. Nothing else is shared between
/// threads. Reports for an inbox that is gone are lost.
class ReportInbox {
 public:
  ReportInbox() = default;
  ReportInbox(const ReportInbox&) = delete;
  ReportInbox& operator=(const ReportInbox&) = delete;

  /// A callback for any thread, which has `handle` run with the same arguments in the next `Deliver`.
  template <class Handler>
  auto Deferred(Handler handle) const {
    return [queue = std::weak_ptr(queue_), handle](auto... arguments) {
      if (const auto open = queue.lock()) {
        const std::lock_guard lock(open->mutex);
        open->reports.push_back([handle, arguments...] { handle(arguments...); });
      }
    };
  }

  void Deliver() {
    std::unique_lock lock(queue_->mutex);
    const auto reports = std::exchange(queue_->reports, {});
    lock.unlock();
    for (const auto& report : reports) report();
  }

 private:
  struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> reports;
  };
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace ember::inline Velmora::inline AdManagement
