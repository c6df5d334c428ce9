/*
 * Brings up the services of one run and publishes them through engine-wide pointers, which the
 * destructor takes back. The data folder comes first because the log, settings, preferences and
 * analytics are all opened from it. The steps that can fail come before the first pointer is
 * published, so a failed start leaves none of them aimed at this object.
 */
#include "app/GameServices.h"
#include "engine/audio/ClipCache.h"

#include "engine/io/ContentPaths.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"

#include <iostream>

namespace app {

bool GameServices::start(const Options& options, std::string& error) {
    engine::Log::setVerbose(options.verbose);
    dataDir_ = options.dataDir.empty() ? engine::defaultDataDir() : std::filesystem::path(options.dataDir);
    if (!engine::ensureDataDir(dataDir_, error)) return false;
    if (!options.contentDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.contentDir, ec)) {
            error = "--content-dir: " + options.contentDir + " is not a folder";
            return false;
        }
        engine::ContentPaths::setRoot(options.contentDir);
    }
    // A log that cannot be opened is only a warning; the run goes on.
    if (std::string why; !engine::Log::attachFile((dataDir_ / "log.txt").string(), &why))
        std::cerr << "herorescue: warning: no log file (" << why << "); errors still go to stderr\n";
    engine::ClipCache::setDataDir(dataDir_);
    engine::Log::infof("herorescue {} starting; data folder {}", HR_VERSION, dataDir_.string());

    settings_ = packages::Settings::loadFromDataDir(dataDir_);
    // Applied after the file is loaded, so the command line wins over stored settings. The first
    // bad pair stops the start.
    for (const std::string& kv : options.settings)
        if (!settings_.overrideArgument(kv, error)) {
            error = "--set: " + error;
            return false;
        }
    packages::Settings::setCurrent(&settings_);

    prefs_ = engine::PrefsStore::open(dataDir_);
    engine::PlayerPrefs::use(prefs_.get());
    analytics_.attachDataDir(dataDir_);
    packages::AnalyticsService::setCurrent(&analytics_);

    if (options.offline) engine::Network::setInternetReachability(engine::NetworkReachability::NotReachable);
    if (options.memoryMb) engine::SystemInfo::setSystemMemoryOverride(*options.memoryMb);
    started_ = true;
    return true;
}

GameServices::~GameServices() {
    // After a failed start there are no pointers to take back. Otherwise they are cleared here,
    // before the members they refer to are destroyed.
    if (!started_) return;
    packages::AnalyticsService::setCurrent(nullptr);
    engine::PlayerPrefs::use(nullptr);
    packages::Settings::setCurrent(nullptr);
    engine::Log::attachFile("");
}

}  // namespace app
