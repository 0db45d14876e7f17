/*
 * Connects the camera components to their authored fields: each registration pairs a type name
 * with a function that reads the fields and passes them to the component's setters. Fields left
 * out fall back to defaults. Some values out of range are reported as problems, and the component
 * still receives a usable value.
 */
#include "camera/CameraComponents.h"

#include "camera/CameraController.h"
#include "camera/CameraInstaller.h"
#include "camera/MeshTransparentController.h"
#include "camera/OverlappingObjectsTransparencyAdjuster.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/VirtualCamera.h"

#include <algorithm>

namespace game {

void RegisterCameraComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    r.Register<CameraInstaller>("CameraInstaller");
    r.Register<CameraController>("CameraController", [](CameraController& c, FieldReader& f) {
        c.SetCameras(f.ComponentRef<engine::VirtualCamera>("mainCamera"),
                     f.ComponentRef<engine::VirtualCamera>("additionalCamera"));
        CameraController::Framing fr;
        // The struct's own initial values serve as the fallbacks, so a default is changed in one
        // place, in Framing.
        fr.truckScreenY = f.Float("truckScreenY", fr.truckScreenY);
        // Clamped without a report. A share above 1 would lengthen the upward lead and a negative
        // one would turn it downwards.
        fr.upLeadShare = std::clamp(f.Float("upLeadShare", fr.upLeadShare), 0.0f, 1.0f);
        fr.leadSeconds = f.Float("leadSeconds", fr.leadSeconds);
        fr.maxLead = f.Float("maxLead", fr.maxLead);
        fr.fastSpeed = f.Float("fastSpeed", fr.fastSpeed);
        fr.fastDistanceFactor = f.Float("fastDistanceFactor", fr.fastDistanceFactor);
        fr.smoothing = f.Float("smoothing", fr.smoothing);
        c.SetFraming(fr);
    });
    r.Register<MeshTransparentController>("MeshTransparentController", [](MeshTransparentController& c, FieldReader& f) {
        float a = f.Float("alpha", MeshTransparentController::DefaultAlpha);
        // Reported and then clamped: an alpha of 1.5 is logged as a problem and used as 1.
        if (a < 0 || a > 1) f.Problem("alpha", "must be from 0 to 1");
        c.SetAlpha(std::clamp(a, 0.0f, 1.0f));
        c.SetByBounds(f.Bool("byBounds", false));
    });
    r.Register<OverlappingObjectsTransparencyAdjuster>(
        "OverlappingObjectsTransparencyAdjuster", [](OverlappingObjectsTransparencyAdjuster& a, FieldReader& f) {
            float rate = f.Float("rayCastRate", OverlappingObjectsTransparencyAdjuster::DefaultRayCastRate);
            if (rate <= 0) f.Problem("rayCastRate", "must be positive");
            // Despite its name this is the interval in seconds between casts, so a larger value
            // means fewer casts. Zero or less is replaced by the default.
            a.SetRayCastRate(rate > 0 ? rate : OverlappingObjectsTransparencyAdjuster::DefaultRayCastRate);
            a.SetRayCastDistance(f.Float("rayCastDistance", OverlappingObjectsTransparencyAdjuster::DefaultRayCastDistance));
            a.SetWatchedHalfLength(f.Float("watchedHalfLength", 2.0f));
        });
}

}  // namespace game
