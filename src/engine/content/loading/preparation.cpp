#include "engine/content/loading/preparation.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/content/content.h"
#include "engine/content/loading/expansion.h"

namespace ember {
namespace {

/// Of a frame of 16.7 ms, beside what the menu itself takes.
constexpr std::chrono::microseconds kSlice{1500};

}  // namespace

void Content::PrepareWhileIdle() { Use<ContentPreparation>().Begin(); }

void ContentPreparation::EndFrame() {
  if (!running_) return;
  if (!std::exchange(listed_, true)) {
    due_ = Content::List("", true);
    std::ranges::reverse(due_);
  }
  const auto end = std::chrono::steady_clock::now() + kSlice;
  while (!due_.empty() && std::chrono::steady_clock::now() < end) {
    const std::string file = std::move(due_.back());
    due_.pop_back();
    try {
      if (Content::Exists(file) && file.starts_with("templates/")) ExpandFile(file, {});
    } catch (const ContentError&) {
      // A fault is for the scene that uses the file to report.
    }
  }
  running_ = !due_.empty();
}

}  // namespace ember
