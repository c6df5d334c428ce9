#pragma once
// Small pieces the front-end screens share: switching wired objects on and
// off, writing a wired text, the button click, the network test of the ads
// and the ad manager, all of which step over what is not wired or gone.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include "game/Layer.h"

namespace game {

class AdmobAdsManager;

// Shows or hides the object, if it is wired and still there.
void show(const Handle<GameObject>& object, bool on);
// Writes the text, if it is wired and still there.
void setText(const Handle<Text>& text, const std::string& value);
// The user-interface click of the scene's sound manager, if it has one.
void clickSound();
// The network is reachable (over carrier data or a local network).
bool online();
// The surviving ad manager, or null before one exists.
AdmobAdsManager* ads();
// A decimal whole number: the whole text, or 0 when it is not one.
int wholeNumber(std::string_view text);

}  // namespace game
