/*
 * Teaches the component registry how to fill the bonus, character and speech components from
 * authored fields. Each Register call ties a type name to a reader that takes values from a
 * FieldReader and hands them to the component's setters. The readers share ReadSlots() for bonuses
 * and ReadLine() for spoken text; bad input is reported through f.Problem().
 */
#include "bonuses/BonusComponents.h"

#include "bonuses/BonusesInstaller.h"
#include "bonuses/BoxBonus.h"
#include "bonuses/Character.h"
#include "bonuses/CharacterSpeechView.h"
#include "bonuses/DumpBonus.h"
#include "bonuses/NpcQuest.h"
#include "bonuses/TornadoBonus.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>

namespace game {

namespace {
using engine::FieldReader;
using engine::GameObject;

// Takes the base type so that the box, dump and tornado readers can call it for their slots before
// they read their own fields.
void ReadSlots(DefaultBonus& b, FieldReader& f) {
    auto slots = f.Objects("slots");
    if (slots.empty()) f.Problem("slots", "a bonus needs at least one slot");
    for (GameObject* o : slots) b.AddSlot(o->transform());
}

// The prefix picks the fields: "alreadyHasQuest" reads alreadyHasQuestText and
// alreadyHasQuestDuration. The request's own default serves as the fallback duration.
CharacterDisplayRequest ReadLine(FieldReader& f, const std::string& prefix) {
    CharacterDisplayRequest line;
    line.Text = f.String(prefix + "Text");
    if (line.Text.empty()) f.Problem(prefix + "Text", "expected the line's text");
    line.Duration = f.Float(prefix + "Duration", line.Duration);
    return line;
}
}  // namespace

void RegisterBonusComponents(engine::ComponentRegistry& r) {
    r.Register<DefaultBonus>("DefaultBonus", ReadSlots);
    r.Register<BoxBonus>("BoxBonus", [](BoxBonus& b, FieldReader& f) {
        ReadSlots(b, f);
        if (GameObject* box = f.Object("box")) b.SetBoxTransform(&box->transform());
        b.SetBoxColliderHandler(f.ComponentRef<ColliderEventsHandler>("boxCollider"));
        b.SetDestroyingParticle(f.ComponentRef<engine::ParticleSystem>("destroyingParticle"));
        float mass = f.Float("plankMass", 0.5f);
        for (GameObject* plank : f.Objects("planks")) {
            auto* body = plank->GetComponent<engine::Rigidbody>();
            // plankMass reaches only the planks that come without a body; an existing Rigidbody is
            // used as it is.
            if (!body) body = &plank->AddComponent<engine::Rigidbody>(mass);
            // A kinematic body is not moved by gravity or forces, so the planks hold their place
            // while this is set.
            body->SetKinematic(true);
            b.AddBoxPart(*body);
        }
    });
    r.Register<DumpBonus>("DumpBonus", [](DumpBonus& b, FieldReader& f) {
        ReadSlots(b, f);
        GameObject* heap = f.Object("heap");
        float empty = f.Float("emptyScale", 0.15f);
        // Both ends are allowed: 0 and 1 pass, 1.2 is reported.
        if (empty < 0 || empty > 1) f.Problem("emptyScale", "expected 0..1");
        b.SetHeap(heap ? &heap->transform() : nullptr, empty);
    });
    r.Register<TornadoBonus>("TornadoBonus", [](TornadoBonus& b, FieldReader& f) {
        ReadSlots(b, f);
        b.SetTornadoFx(f.ComponentRef<engine::ParticleSystem>("tornadoFx"));
    });
    r.Register<Character>("Character", [](Character& c, FieldReader& f) {
        std::string id = f.String("id");
        auto parsed = ParseCharacterId(id);
        // The None id is refused just like an unknown one, and in both cases SetId() is not
        // called.
        if (!parsed || *parsed == CharacterId::None)
            f.Problem("id", "unknown character '" + id + "'");
        else
            c.SetId(*parsed);
        c.SetIconForPointer(f.String("iconForPointer"));
        c.SetExclamationSign(f.Object("exclamationSign"));
        c.SetColliderHandler(f.ComponentRef<ColliderEventsHandler>("trigger"));
    });
    r.Register<NpcQuest>("NpcQuest", [](NpcQuest& q, FieldReader& f) { q.SetAlreadyHasQuest(ReadLine(f, "alreadyHasQuest")); });
    r.Register<CharacterSpeechView>("CharacterSpeechView", [](CharacterSpeechView& v, FieldReader& f) {
        v.SetParts(f.Object("panel"), f.ComponentRef<engine::Text>("nameText"), f.ComponentRef<engine::Text>("lineText"));
    });
    r.Register<BonusesInstaller>("BonusesInstaller", [](BonusesInstaller& i, FieldReader& f) {
        if (GameObject* canvas = f.Object("speechCanvas")) i.SetSpeechCanvas(&canvas->transform());
    });
}

}  // namespace game
