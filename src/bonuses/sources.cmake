# Files of src/bonuses (paths relative to src/).
list(APPEND JH_GAME_SOURCES
  bonuses/QuestNames.cpp
  bonuses/DefaultBonus.cpp
  bonuses/BoxBonus.cpp
  bonuses/DumpBonus.cpp
  bonuses/TornadoBonus.cpp
  bonuses/BonusSpawner.cpp
  bonuses/BonusSpawnersController.cpp
  bonuses/Character.cpp
  bonuses/NpcQuestBonusAwaitingAcceptState.cpp
  bonuses/NpcQuestBonusWaitingForExecuteState.cpp
  bonuses/NpcQuestBonusCompetedState.cpp
  bonuses/NpcQuest.cpp
  bonuses/QuestBuilder.cpp
  bonuses/BonusContent.cpp
  bonuses/CharacterSpeechView.cpp
  bonuses/BonusesInstaller.cpp
  bonuses/BonusComponents.cpp
)
