// Skin stands: the offered skin, buying versus wearing, the toggle stand, and the model copies
// the stands borrow from the truck model pool.
#include "support/TruckTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "skins/DefaultSkinOffer.h"
#include "skins/ISkinShop.h"
#include "skins/SkinOffer.h"
#include "truck/HealthController.h"
#include "truck/ITruckModel.h"
#include "truck/TruckModelController.h"
#include "truck/TruckModelPool.h"
#include "truck/TruckModels.h"
#include "truck/Zorbel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace game;
using namespace truck_test;

namespace {

// Purchases as the stands see them; buying paints the truck like the real skin purchase.
class FakeSkinShop final : public ISkinShop {
public:
    // A count of 0 means not owned. The entries below give only the skin, so they all start
    // unowned.
    struct Item {
        TruckSkinType skin;
        std::int64_t count = 0;
    };
    std::map<std::string, Item> items{
        {"SKIN_1", {TruckSkinType::BLACK_WHITE}}, {"SKIN_2", {TruckSkinType::FIRE}}, {"SKIN_3", {TruckSkinType::PINK}}};
    // Changing the flag notifies nobody; a test has to invoke Initialized itself.
    bool initialized = true;
    bool buyingSucceeds = true;
    // bought lists attempts, including those that fail, so it can be longer than the number of
    // skins gained.
    std::vector<std::string> bought, applied;
    // Not owned. StandRig sets it once the controller exists, and it must be set before a skin is
    // bought or applied.
    TruckModelController* models = nullptr;

    bool IsInitialized() const override { return initialized; }
    std::optional<TruckSkinType> SkinOf(const std::string& id) const override {
        auto it = items.find(id);
        return it == items.end() ? std::nullopt : std::optional(it->second.skin);
    }
    std::int64_t PurchaseCount(const std::string& id) const override {
        auto it = items.find(id);
        return it == items.end() ? 0 : it->second.count;
    }
    std::string PriceText(const std::string&) const override { return "150"; }
    // The count and the truck's skin change before PurchaseBought is raised, so listeners already
    // see the skin as owned and worn.
    void TryBuy(const std::string& id) override {
        bought.push_back(id);
        if (!buyingSucceeds) return;
        ++items[id].count;
        models->SetSkin(items[id].skin);
        PurchaseBought.Invoke(id);
    }
    // Wears an owned skin: the count stays as it is and PurchaseBought is not raised.
    void ApplyPurchase(const std::string& id) override {
        applied.push_back(id);
        models->SetSkin(items[id].skin);
    }
};

AssetReference Ref(std::string_view model) { return AssetReference(std::string(model)); }

// Small is used from 0 upgrades and Medium from 2, so two appended upgrades are enough to force a
// change of model.
ModelControllerConfig TwoModels() {
    ModelControllerConfig c;
    c.ModelForUpgrades = {{0, Ref(truckmodels::Small)}, {2, Ref(truckmodels::Medium)}};
    return c;
}

// A world with a player's truck and a fake shop, into which a test places one stand. Members are
// destroyed in reverse order, so the model controller goes before the pool, the event and the
// other sources it was built on, and the world goes last.
struct StandRig {
    engine::World world;
    FakeDataProvider data;
    FakeCharacteristics characteristics;
    HealthController health;
    engine::Event<Zorbel&> instanceChanged;
    TruckModelPool pool{world};
    std::unique_ptr<TruckModelController> models;
    FakeSkinShop shop;
    // Passed to OnTriggerEnter by the tests, which stand in for the truck driving into a stand.
    engine::Collider* truckCollider = nullptr;

    StandRig() {
        models = std::make_unique<TruckModelController>(
            data, TruckModelController::Sources{&characteristics, &health, &instanceChanged}, nullptr, TwoModels(), pool);
        shop.models = models.get();
        engine::GameObject& truck = world.Instantiate("Truck", [this](engine::GameObject& root) {
            world.CreateObject("ModelParent", &root.transform());
            root.AddComponent<Zorbel>();
            truckCollider = &root.AddComponent<engine::BoxCollider>();
        });
        // The controller was built with this event as a source, so it must exist before the truck
        // is announced here.
        instanceChanged.Invoke(*truck.GetComponent<Zorbel>());
        Seconds(1.5);  // the player's model has dropped in
    }

    // Builds a stand of either kind. SkinOffer needs its list of purchases and the shop as well,
    // while DefaultSkinOffer works from the models and the pool alone. The returned reference
    // belongs to the world.
    template <typename T>
    T& MakeStand() {
        engine::GameObject& o = world.Instantiate("Stand", [this](engine::GameObject& root) {
            engine::GameObject& turntable = world.CreateObject("Turntable", &root.transform());
            engine::GameObject& button = world.CreateObject("Button", &root.transform());
            root.AddComponent<engine::BoxCollider>();
            T& stand = root.AddComponent<T>();
            stand.SetParts(&turntable.transform(), &button.AddComponent<engine::Button>(), nullptr);
            // The 4 is how many seconds the stand stays hidden after its button was used; the
            // button test checks just before and just after it.
            if constexpr (std::is_same_v<T, SkinOffer>) stand.SetOffer({"SKIN_1", "SKIN_2", "SKIN_3"}, 4.0f);
        });
        T& stand = *o.GetComponent<T>();
        if constexpr (std::is_same_v<T, SkinOffer>)
            stand.Initialize(shop, *models, pool);
        else
            stand.Initialize(*models, pool);
        // Gives the turntable time to grow to full scale, which the tests expect to be 1.
        Seconds(0.6);
        return stand;
    }

    // Sets ownership directly, without events or a change of skin, so it has to be called before
    // MakeStand if the first offer is to take it into account.
    void Own(std::initializer_list<const char*> ids) {
        for (const char* id : ids) shop.items[id].count = 1;
    }
    void Wear(TruckSkinType skin) {
        models->SetSkin(skin);
        Seconds(1.5);
    }
    // Steps the world at 60 frames a second. Adding 0.5 rounds the frame count, so 4.1 s gives 246
    // frames even if the product lands slightly below that.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Frame(1.0 / 60.0);
    }
    // Fires the click directly, whether or not the button is shown, so a press with the truck
    // outside tests the stand's own check.
    static void Press(SkinStand& stand) { stand.ActionButton()->onClick.Invoke(); }
    // The stand must be displaying a model, as the pointer is used without a check.
    static TruckSkinType ShownSkin(const SkinStand& stand) { return stand.DisplayedModel()->CurrentSkinType(); }
};

}  // namespace

TEST(SkinOffer, OffersASkinNotWornPreferringOneNotOwned) {
    struct Case {
        TruckSkinType worn;
        std::initializer_list<const char*> owned;
        std::set<std::string> offers;  // any of these
    };
    // While something is unowned, the first such skin in the stand's order is offered: owning
    // SKIN_1 moves the offer to SKIN_2. In the last row FIRE is SKIN_2 and is being worn, which
    // leaves SKIN_1 or SKIN_3.
    const Case cases[] = {
        {TruckSkinType::DEFAULT, {}, {"SKIN_1"}},
        {TruckSkinType::DEFAULT, {"SKIN_1"}, {"SKIN_2"}},
        {TruckSkinType::BLACK_WHITE, {"SKIN_1"}, {"SKIN_2"}},
        {TruckSkinType::FIRE, {"SKIN_1", "SKIN_2", "SKIN_3"}, {"SKIN_1", "SKIN_3"}},  // all owned: one not worn at random
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.worn));
        StandRig rig;
        rig.Own(c.owned);
        // The truck already starts in the default skin. Wearing comes before MakeStand because the
        // stand chooses its offer when it is set up.
        if (c.worn != TruckSkinType::DEFAULT) rig.Wear(c.worn);
        SkinOffer& offer = rig.MakeStand<SkinOffer>();
        ASSERT_TRUE(offer.IsDisplaying());
        EXPECT_TRUE(c.offers.count(offer.Buffer().DisplayedPurchase)) << offer.Buffer().DisplayedPurchase;
        ASSERT_NE(offer.DisplayedModel(), nullptr);
        EXPECT_EQ(StandRig::ShownSkin(offer), *offer.DisplayedSkin());
        EXPECT_NE(offer.DisplayedModel(), rig.models->CurrentModel());  // a copy, not the player's model
        // Painting the displayed copy must not change the skin on the player's own model.
        EXPECT_EQ(rig.models->CurrentModel()->CurrentSkinType(), c.worn);
        EXPECT_FLOAT_EQ(offer.Turntable()->LocalScale().x, 1.0f);
    }
}

TEST(SkinOffer, ButtonBuysAnUnownedSkinAndWearsAnOwnedOne) {
    {  // not owned: bought through the purchases, then hidden until the next offer
        StandRig rig;
        SkinOffer& offer = rig.MakeStand<SkinOffer>();
        StandRig::Press(offer);  // the truck is outside: nothing
        EXPECT_TRUE(rig.shop.bought.empty());
        offer.OnTriggerEnter(*rig.truckCollider);
        EXPECT_TRUE(offer.IsButtonShown());
        rig.shop.buyingSucceeds = false;
        StandRig::Press(offer);  // cancelled: the offer stays
        EXPECT_TRUE(offer.IsDisplaying());
        rig.shop.buyingSucceeds = true;
        StandRig::Press(offer);
        // Two entries for one skin: the cancelled attempt and the successful one. The press from
        // outside never reached the shop.
        EXPECT_EQ(rig.shop.bought, (std::vector<std::string>{"SKIN_1", "SKIN_1"}));
        EXPECT_TRUE(rig.shop.applied.empty());
        EXPECT_EQ(rig.models->CurrentSkinType(), TruckSkinType::BLACK_WHITE);
        EXPECT_TRUE(offer.IsHidden());
        EXPECT_FALSE(offer.IsButtonShown());
        // 3.5 s is still short of the 4 s hiding time, but long enough for the turntable to have
        // shrunk to nothing.
        rig.Seconds(3.5);
        EXPECT_TRUE(offer.IsHidden());
        EXPECT_FLOAT_EQ(offer.Turntable()->LocalScale().x, 0.0f);
        // Now 4.5 s after the purchase, so the next offer is up. SKIN_1 is owned and worn by this
        // time, which makes SKIN_2 the first unowned skin.
        rig.Seconds(1.0);
        ASSERT_TRUE(offer.IsDisplaying());
        EXPECT_EQ(offer.Buffer().DisplayedPurchase, "SKIN_2");
        EXPECT_TRUE(offer.IsButtonShown());  // the truck is still inside
    }
    {  // owned: worn without buying, hidden for the hidden duration
        StandRig rig;
        rig.Own({"SKIN_1", "SKIN_2", "SKIN_3"});
        rig.Wear(TruckSkinType::FIRE);
        SkinOffer& offer = rig.MakeStand<SkinOffer>();
        offer.OnTriggerEnter(*rig.truckCollider);
        // With everything owned the offer is picked at random, so its id is noted before the press
        // hides it.
        const std::string shown = offer.Buffer().DisplayedPurchase;
        StandRig::Press(offer);
        EXPECT_TRUE(rig.shop.bought.empty());
        EXPECT_EQ(rig.shop.applied, (std::vector<std::string>{shown}));
        EXPECT_EQ(rig.models->CurrentSkinType(), rig.shop.items[shown].skin);
        EXPECT_TRUE(offer.IsHidden());
        rig.Seconds(4.1);
        EXPECT_TRUE(offer.IsDisplaying());
        EXPECT_NE(offer.DisplayedSkin(), rig.models->CurrentSkinType());
    }
}

TEST(SkinOffer, WaitsForThePurchasesBeforeOffering) {
    StandRig rig;
    rig.shop.initialized = false;
    SkinOffer& offer = rig.MakeStand<SkinOffer>();
    EXPECT_FALSE(offer.HasStates());
    EXPECT_EQ(offer.DisplayedModel(), nullptr);
    // The flag is set before the event so that a listener asking IsInitialized gets the new
    // answer. The stand must react within the event, as no frames are run before the checks.
    rig.shop.initialized = true;
    rig.shop.Initialized.Invoke();
    EXPECT_TRUE(offer.IsDisplaying());
    EXPECT_NE(offer.DisplayedModel(), nullptr);
}

TEST(DefaultSkinOffer, OffersTheDefaultAndThenThePreviousSkin) {
    StandRig rig;
    DefaultSkinOffer& stand = rig.MakeStand<DefaultSkinOffer>();
    // The truck enters once and stays, so the button has to appear later by itself when there is
    // something to offer.
    stand.OnTriggerEnter(*rig.truckCollider);
    EXPECT_EQ(stand.DisplayedModel(), nullptr);  // always worn the default: nothing to offer
    EXPECT_FALSE(stand.IsButtonShown());

    rig.Wear(TruckSkinType::PINK);
    ASSERT_NE(stand.DisplayedModel(), nullptr);
    EXPECT_EQ(StandRig::ShownSkin(stand), TruckSkinType::DEFAULT);
    EXPECT_TRUE(stand.IsButtonShown());

    // Swaps the two skins: the truck goes back to the default and the pink one it wore becomes the
    // offer.
    StandRig::Press(stand);
    EXPECT_FALSE(stand.IsButtonShown());
    // Leaves time for the displayed copy to be exchanged and the turntable to be back at full
    // scale.
    rig.Seconds(2.5);
    EXPECT_EQ(rig.models->CurrentSkinType(), TruckSkinType::DEFAULT);
    EXPECT_EQ(StandRig::ShownSkin(stand), TruckSkinType::PINK);
    EXPECT_FLOAT_EQ(stand.Turntable()->LocalScale().x, 1.0f);
}

TEST(SkinStand, ANewTruckModelReplacesTheCopyAndTheOldOneGoesBackWhole) {
    StandRig rig;
    SkinOffer& offer = rig.MakeStand<SkinOffer>();
    // Kept across the exchange on purpose: the pool holds on to a returned model, so the same
    // object can be examined afterwards.
    ITruckModel* first = offer.DisplayedModel();
    ASSERT_NE(first, nullptr);
    engine::GameObject& firstObject = first->ModelObject();
    first->AnimateDeath();  // parts flown apart: the pool must still get the model as built
    ASSERT_TRUE(first->IsWrecked());
    // Taken just before the upgrades, so the later check measures only what they sent back.
    const std::size_t idle = rig.pool.IdleCount(Ref(truckmodels::Small));

    // The first upgrade gives 1, which still uses the small model; the second reaches 2 and brings
    // in the medium one.
    rig.characteristics.AppendUpgrade(TruckCharacteristicType::MAX_SPEED, {});
    rig.characteristics.AppendUpgrade(TruckCharacteristicType::MAX_SPEED, {});  // the second model from 2
    ASSERT_NE(offer.DisplayedModel(), nullptr);
    EXPECT_EQ(offer.DisplayedModelReference().AssetGUID, truckmodels::Medium);
    EXPECT_EQ(StandRig::ShownSkin(offer), *offer.DisplayedSkin());

    EXPECT_EQ(rig.pool.IdleCount(Ref(truckmodels::Small)), idle + 1);
    // A returned model must be inactive, whole again and detached from the turntable, or its next
    // user would receive it wrecked or attached to this stand.
    EXPECT_FALSE(firstObject.ActiveSelf());
    EXPECT_FALSE(first->IsWrecked());
    EXPECT_NE(firstObject.transform().Parent(), offer.Turntable());
    EXPECT_EQ(rig.pool.Get(Ref(truckmodels::Small)), &firstObject);  // handed out again
}
