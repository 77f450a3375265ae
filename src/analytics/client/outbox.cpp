/*
 * Queues events on disk and posts them in batches, one request at a time. add() stores an event
 * and may start the timer, the timer calls upload(), and didUpload() either removes the batch and
 * schedules the next or pauses and tries again. While upload_ or backOff_ is set, add() only
 * stores, so new events neither start a second request nor cut a pause short.
 */
#include "analytics/client/outbox.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "analytics/client/timestamp.h"
#include "platform/files.h"

namespace zelto::analytics {
namespace {

using namespace std::chrono_literals;
using platform::Json;

constexpr std::size_t batchLimit = 100;
constexpr std::chrono::seconds firstBackOff = 10s;
constexpr std::chrono::seconds longestBackOff = 5min;

// The server will never take this batch; kept, it would hold up all that follow.
bool isRefusal(const platform::HTTPResponse& response) { return response.status / 100 == 4 && response.status != 429; }

}  // namespace

std::shared_ptr<Outbox> Outbox::open(const std::string& destination, const std::string& endpoint,
                                     const Configuration& configuration) {
  // Weak, so an outbox ends with its last user. One still in use keeps the endpoint and
  // configuration it was made with; those passed here are then ignored.
  static std::map<std::string, std::weak_ptr<Outbox>> inUse;
  auto outbox = inUse[destination].lock();
  if (!outbox) inUse[destination] = outbox = std::make_shared<Outbox>(destination, endpoint, configuration);
  return outbox;
}

Outbox::Outbox(const std::string& destination, const std::string& endpoint, Configuration configuration)
    : url_(endpoint + "/v1/batch"),
      configuration_(std::move(configuration)),
      queue_(platform::dataDirectory() / (destination + "-queue.sqlite")) {
  // Events left in the file by an earlier run go out without waiting for a new one.
  scheduleUpload();
}

void Outbox::add(const Event& event) {
  queue_.append(event.dump(-1, ' ', false, Json::error_handler_t::replace));
  if (!upload_ && !backOff_) scheduleUpload();
}

void Outbox::scheduleUpload() {
  const std::size_t queued = queue_.size();
  // With flushAt 3 and an interval of 10 s, the first event starts the timer, the second leaves it
  // running, and the third asks for an upload without delay.
  if (queued >= configuration_.flushAt) {
    uploadAfter(0s);
  } else if (queued > 0 && !timer_.isPending()) {
    uploadAfter(configuration_.flushInterval);
  }
}

void Outbox::uploadAfter(platform::MainQueue::Duration delay) {
  timer_.start(delay, [this] { upload(); });
}

void Outbox::upload() {
  const auto entries = queue_.oldest(batchLimit);
  // With the pause cleared, the next add() can schedule again.
  if (entries.empty()) return backOff_.reset();

  Json body = {{"writeKey", configuration_.writeKey}, {"sentAt", timestamp()}, {"batch", Json::array()}};
  for (const auto& entry : entries) {
    // A damaged event must not cost the rest of its batch.
    if (Json event = Json::parse(entry.event, nullptr, false); event.is_object()) {
      body["batch"].push_back(std::move(event));
    }
  }
  // The last id comes from the entries, not the body, so damaged events leave the queue along with
  // their batch.
  upload_.emplace(platform::HTTPRequest{url_, body.dump()},
                  [this, lastId = entries.back().id](const auto& response) { didUpload(lastId, response); });
}

void Outbox::didUpload(std::int64_t lastId, const platform::HTTPResponse& response) {
  upload_.reset();
  if (response.isSuccess() || isRefusal(response)) {
    queue_.removeThrough(lastId);
    backOff_.reset();
    scheduleUpload();
  } else {
    // Repeated failures wait 10, 20, 40, 80, 160 and then 300 seconds, where doubling would give
    // 320.
    backOff_ = backOff_ ? std::min(*backOff_ * 2, longestBackOff) : firstBackOff;
    uploadAfter(*backOff_);
  }
}

}  // namespace zelto::analytics
