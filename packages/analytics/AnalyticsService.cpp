/*
 * Records named events in memory first and then, while a data folder is attached, as one JSON line
 * each in a file. LogEvent drives it: it takes the time from the clock, updates the list and the
 * counts, then hands over to writeLine. A failed write therefore never loses the event in memory.
 * The path stays set after a failure, so later events try to open the file again.
 */
#include "packages/analytics/AnalyticsService.h"

#include "engine/core/World.h"
#include "engine/io/TextFile.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>

#include "packages/Layer.h"

namespace packages {
namespace {

AnalyticsService* currentService = nullptr;

AnalyticsService& processService() {
    static AnalyticsService s;
    return s;
}

double worldSeconds() {
    World* w = World::currentOrNull();
    return w ? w->time().unscaledTime : 0.0;
}

}  // namespace

AnalyticsService::AnalyticsService() : AnalyticsService(randomSessionId()) {}

AnalyticsService::AnalyticsService(std::string sessionId) : sessionId_(std::move(sessionId)), clock_(worldSeconds) {}

// Two draws fill the high and low 32 bits; zero padding keeps the id at 16 digits even when the
// leading bits are zero.
std::string AnalyticsService::randomSessionId() {
    std::random_device device;
    const std::uint64_t high = device(), low = device();
    return fmt::format("{:016x}", (high << 32) ^ low);
}

bool AnalyticsService::attachDataDir(const std::filesystem::path& dataDir) {
    detach();
    path_ = dataDir / kFileName;
    // A newly attached folder gets its own warning, even if the previous one had already failed.
    failureReported_ = false;
    return openFile();
}

bool AnalyticsService::openFile() {
    // Only a regular file is appended to: a named pipe in its place would
    // block the game until something reads it.
    if (std::string why; !writableFilePlace(path_, why)) {
        reportWriteFailure(why);
        return false;
    }
    file_.open(path_, std::ios::app | std::ios::binary);
    if (!file_) {
        reportWriteFailure(std::strerror(errno));
        return false;
    }
    return true;
}

void AnalyticsService::detach() {
    if (file_.is_open()) file_.close();
    file_.clear();
    path_.clear();
}

void AnalyticsService::reportWriteFailure(const std::string& why) {
    if (failureReported_) return;
    failureReported_ = true;
    Log::warningf("Analytics: cannot write {}: {}; events are kept in memory only", path_.string(), why);
}

void AnalyticsService::writeLine(double t, std::string_view name) {
    if (path_.empty()) return;
    if (!file_.is_open() || !file_) {
        // Try again (the disk may have room now); say so only once.
        file_.close();
        // Closing a stream that isn't open sets its fail bit, so the flags are cleared after
        // close(), not before.
        file_.clear();
        if (!openFile()) return;
    }
    nlohmann::ordered_json line;
    // Rounds to milliseconds: 1.23456 becomes 1234.56, then 1235, and is written as 1.235.
    line["t"] = std::round(t * 1000.0) / 1000.0;
    line["session"] = sessionId_;
    line["name"] = std::string(name);
    // Names are the game's own, but a broken UTF-8 byte must not lose the line.
    file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing each line brings a write error to light here; the next event then finds the stream
    // failed and reopens it.
    file_.flush();
    if (!file_) reportWriteFailure("the write failed");
}

void AnalyticsService::LogEvent(std::string_view name) {
    if (name.empty()) {
        Log::warning("Analytics: an event without a name was ignored");
        return;
    }
    const double t = clock_ ? clock_() : 0.0;
    // At 100000 events the oldest 10000 go in one block, so the costly shift of the vector happens
    // once per 10000 events, not on each one.
    if (events_.size() >= kMaxKeptEvents) events_.erase(events_.begin(), events_.begin() + kMaxKeptEvents / 10);
    events_.push_back(AnalyticsEvent{t, std::string(name)});
    ++counts_[std::string(name)];
    ++total_;
    writeLine(t, name);
}

int AnalyticsService::count(std::string_view name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

void AnalyticsService::clear() {
    events_.clear();
    counts_.clear();
    total_ = 0;
}

AnalyticsService& AnalyticsService::current() { return currentService ? *currentService : processService(); }

void AnalyticsService::setCurrent(AnalyticsService* service) { currentService = service; }

}  // namespace packages
