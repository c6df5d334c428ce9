/*
 * Adjusts the far plane of one camera to the stored quality level. Awake settles which camera is
 * meant, OnEnable decides between acting at once and waiting, and qualityset does the work on both
 * paths.
 */
#include "game/quality/camera_quality_set.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(camera_quality_set, [](auto& t) {
    t.field("cam", &camera_quality_set::cam);
    t.op("qualityset", &camera_quality_set::qualityset);
});

void camera_quality_set::Awake() {
    // Left empty in a scene, it means the camera it sits on.
    if (!cam) cam = gameObject().GetComponent<Camera>();
}

void camera_quality_set::OnEnable() {
    if (PlayerPrefs::HasKey(kQualityKey))
        qualityset();
    else
        Invoke("qualityset", kDelay);
}

void camera_quality_set::qualityset() {
    const int quality = PlayerPrefs::GetInt(kQualityKey);
    if (Camera* camera = cam.get()) {
        switch (quality) {
            case 0:
            case 1: camera->farClipPlane = kLowFarPlane; break;
            case 2: camera->farClipPlane *= 0.25f; break;
            default: break;  // 3 (and anything else): as authored
        }
    } else {
        Log::warningf("camera_quality_set '{}': no camera (cam is empty and there is none on the object)",
                      gameObject().path());
    }
    // A direct call during the wait also drops the pending one. Otherwise level 2 would be applied
    // twice, taking a far plane of 1000 to 250 and then to 62.5.
    CancelInvoke("qualityset");
}

}  // namespace game
