#pragma once
// TutorData: the tutorial's authored presentation (assets/tutorial/tutorial.json): every step's
// character request, the named positions, the spawnable items, the UI elements that serve as
// pointer and cut-out targets, and the world triggers. Read strictly; problems name the path.
#include "core/utils/ContentReader.h"
#include "tutorial/CharacterRequest.h"
#include "tutorial/TutorIds.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct TutorStepData {
    game::TutorStepId TutorStepId = game::TutorStepId::None;
    CharacterRequest Request;
};

struct TutorPositionData {
    PositionId Id = PositionId::None;
    bool IsCanvas = false;  // canvas units on the tutorial canvas; otherwise world units
    engine::Vec3 Position{0, 0, 0};
    float RotationY = 0;  // degrees, world positions only
};

struct TutorItemData {
    ItemsId Id = ItemsId::None;
    std::string Kind;  // "SwipeHint" (a hand sliding to and fro) or "Barrels" (a stack of barrels in the world)
};

struct TutorTargetData {
    UiTutorTargetType Type = UiTutorTargetType::None;
    std::string Object;  // name of the UI object that carries the target
};

struct TutorWorldTriggerData {
    TutorWorldTriggerId Id = TutorWorldTriggerId::None;
    engine::Vec3 Position{0, 0, 0};
    float Radius = 5;  // world units
};

struct TutorData {
    static constexpr const char* FileName = "tutorial/tutorial.json";

    std::vector<TutorStepData> Steps;
    std::vector<TutorPositionData> Positions;
    std::vector<TutorItemData> Items;
    std::vector<TutorTargetData> Targets;
    std::vector<TutorWorldTriggerData> WorldTriggers;

    // Faulty entries are reported through the reader and left out.
    static TutorData Read(ContentReader& reader);
    static TutorData Load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

    // First entry with that id, or nullptr.
    const TutorStepData* FindStep(TutorStepId id) const;
    const TutorPositionData* FindPosition(PositionId id) const;
};

}  // namespace game
