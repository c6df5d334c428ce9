#pragma once
// The application as a whole: opening a web page in the player's browser and
// asking the main loop to quit.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // Opens an http:// or https:// address (printable ASCII only, with a host)
    // in the desktop's browser through xdg-open, started without a shell and
    // not waited for. Any other address is refused with a log line. Returns
    // whether the browser was started.
    static bool OpenURL(const std::string& url);

    // Replaces the browser launch (tests, headless runs); an empty function
    // goes back to xdg-open. Addresses are checked before it is called.
    static void setUrlOpener(UrlOpener opener);
    // Addresses handed to the browser (or the opener) successfully, oldest first.
    static std::vector<std::string> openedUrls();
    static void clearOpenedUrls();

    // Asks the main loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    static void resetQuit();
};

}  // namespace engine
