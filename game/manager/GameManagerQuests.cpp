// The game manager's quest operations: thin switches over the scene's quest board
// (game/quests/QuestBoard.h has the rules).
#include "game/manager/GameManager.h"
#include "game/quests/QuestBoard.h"

namespace game {

void GameManager::questAppear() {
    if (QuestBoard* b = questBoard.get()) {
        b->questAppear();
        isQuestAppear = b->isQuestAppear;
    }
}

void GameManager::questDisappear() {
    if (QuestBoard* b = questBoard.get()) {
        b->questDisappear();
        isQuestAppear = b->isQuestAppear;
    }
}

void GameManager::LoadQuests() {
    if (QuestBoard* b = questBoard.get()) b->LoadQuests();
}

void GameManager::firstQuestAppear() {
    if (QuestBoard* b = questBoard.get()) b->firstQuestAppear();
}

void GameManager::updateQuest() {
    if (QuestBoard* b = questBoard.get()) b->updateQuest();
    if (onUpdateQuest) onUpdateQuest();
}

} // namespace game
