#pragma once
// TutorContainer: every tutorial sequence and step of the game, built once over the tutorial's
// collaborators. The sequences chain through their start conditions: controls, selling,
// upgrades, quick upgrade, bonus box, then task reward and prospector bonus side by side.
#include "engine/base/Event.h"
#include "tasks/GameTaskType.h"
#include "tutorial/TutorSequence.h"
#include "tutorial/TutorServices.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace game {

class GameLocation;
class QuestBuilder;

class TutorContainer {
public:
    static constexpr int CollectLessonPieces = 3;  // pieces of any kind that end the collect lesson

    explicit TutorContainer(TutorServices services);
    ~TutorContainer();
    TutorContainer(const TutorContainer&) = delete;
    TutorContainer& operator=(const TutorContainer&) = delete;

    // Builds the sequences (once); the controller takes them over.
    std::vector<std::unique_ptr<TutorSequence>> CreateTutors();
    // The sequences built, by id, for as long as the controller keeps them.
    TutorSequence* Find(TutorSequenceId id) const;

    void AwaitSequenceCompleted(TutorSequenceId id, std::function<void()> callback);
    void ShowChar(TutorStep::DelegateArgs& args, std::function<void()> hidden);
    void HideChar();
    void ShowTask(GameTaskType type);

private:
    using Args = TutorStep::DelegateArgs;
    std::unique_ptr<TutorSequence> Controls();
    std::unique_ptr<TutorSequence> Sell();
    std::unique_ptr<TutorSequence> Upgrades();
    std::unique_ptr<TutorSequence> FastUpgradeBtn();
    std::unique_ptr<TutorSequence> BonusBox();
    std::unique_ptr<TutorSequence> TasksReward();
    std::unique_ptr<TutorSequence> ProspectorBonus();

    // Connections a step holds while it listens; dropped when it stops listening.
    void Hold(TutorStep& step, engine::ScopedConnection c);
    void Release(TutorStep& step);
    void HudShow(int itemType, float duration);
    void HudHide(int itemType, float duration);
    void GrantPriceOf(int characteristic);
    void BringBotToPlayer(Args& args);
    GameLocation* Polygon() const;
    QuestBuilder* PolygonQuestBuilder() const;
    void SetProspectorBlockers(bool stopped);

    TutorServices _s;
    std::vector<TutorSequence*> _built;
    std::map<TutorStep*, std::vector<engine::ScopedConnection>> _held;
    std::vector<engine::ScopedConnection> _awaits;
};

}  // namespace game
