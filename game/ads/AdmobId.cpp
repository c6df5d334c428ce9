/*
 * Registers the seven identifier strings of a set with the reflection layer, each under its
 * member's name.
 */
#include "game/ads/AdmobId.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

// The names are spelled out as text, so renaming a member does not change the name it is
// registered under.
HR_REGISTER_RECORD(AdmobId, [](auto& t) {
    t.field("ADMOB_APP_ID", &AdmobId::ADMOB_APP_ID);
    t.field("ADMOB_BANNER_AD_ID", &AdmobId::ADMOB_BANNER_AD_ID);
    t.field("ADMOB_CUSTOM_BANNER_AD_ID", &AdmobId::ADMOB_CUSTOM_BANNER_AD_ID);
    t.field("ADMOB_MEDIUMBANNER_AD_ID", &AdmobId::ADMOB_MEDIUMBANNER_AD_ID);
    t.field("ADMOB_INTERTITIAL_AD_ID", &AdmobId::ADMOB_INTERTITIAL_AD_ID);
    t.field("ADMOB_REWARDED_AD_ID", &AdmobId::ADMOB_REWARDED_AD_ID);
    t.field("ADMOB_AppOpen_AD_ID", &AdmobId::ADMOB_AppOpen_AD_ID);
});

}  // namespace game
