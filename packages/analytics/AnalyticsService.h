#pragma once
// The analytics service the game reports to: events by bare name. Each event
// is kept in memory (the list and counts by name, for tests and scripted
// runs) and, once a data folder is attached, appended as one JSON line
//   {"t": <seconds since start>, "session": "<id>", "name": "<event>"}
// to <data dir>/analytics.jsonl. Writing never stops the game: a failure is
// logged once and the events stay in memory.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packages/Layer.h"

namespace packages {

struct AnalyticsEvent {
    double t = 0;  // seconds since start
    std::string name;
};

class AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kMaxKeptEvents = 100000;  // the newest are kept; counts stay complete

    // In memory only, with a fresh random session id.
    AnalyticsService();
    explicit AnalyticsService(std::string sessionId);
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Appends to <dataDir>/analytics.jsonl from now on (the folder must exist).
    // False when the file cannot be opened (logged); events stay in memory.
    bool attachDataDir(const std::filesystem::path& dataDir);
    void detach();
    const std::filesystem::path& filePath() const { return path_; }

    void LogEvent(std::string_view name);

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    int count(std::string_view name) const;
    const std::map<std::string, int, std::less<>>& counts() const { return counts_; }
    std::size_t total() const { return total_; }
    // Forgets the events in memory (the file keeps them).
    void clear();

    const std::string& sessionId() const { return sessionId_; }
    static std::string randomSessionId();  // 16 hex digits

    // Seconds since start; by default the current world's unscaled time, so
    // headless runs write the same times on every run.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // The service the game reports to. Until the app sets its own (and in
    // tests that set none) a process-wide in-memory one is used.
    static AnalyticsService& current();
    static void setCurrent(AnalyticsService* service);  // not owned; nullptr: the process-wide one

private:
    void writeLine(double t, std::string_view name);
    void reportWriteFailure(const std::string& why);
    bool openFile();

    std::string sessionId_;
    std::vector<AnalyticsEvent> events_;
    std::map<std::string, int, std::less<>> counts_;
    std::size_t total_ = 0;
    std::filesystem::path path_;
    std::ofstream file_;
    bool failureReported_ = false;
    std::function<double()> clock_;
};

}  // namespace packages
