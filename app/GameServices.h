#pragma once
// What one run of the game keeps beside the world: the data folder with its
// log, preferences, settings and analytics, set up from the command line.
#include "app/CommandLine.h"
#include "engine/prefs/PrefsStore.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/settings/Settings.h"

#include <filesystem>
#include <memory>
#include <string>

namespace app {

class GameServices {
public:
    // False with `error` set when the data folder or the content cannot be used.
    bool start(const Options& options, std::string& error);
    ~GameServices();

    const std::filesystem::path& dataDir() const { return dataDir_; }
    engine::PrefsStore& prefs() { return *prefs_; }
    packages::Settings& settings() { return settings_; }
    packages::AnalyticsService& analytics() { return analytics_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    packages::Settings settings_;
    packages::AnalyticsService analytics_;
    bool started_ = false;
};

}  // namespace app
