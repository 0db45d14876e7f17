#include "tutorial/UiTutorTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/CanvasCharactersController.h"

namespace game {

engine::RectTransform* UiTutorTarget::Rect() const { return gameObject().GetComponent<engine::RectTransform>(); }

void UiTutorTarget::OnEnable() { CanvasCharactersController::AddUiTutorTarget(*this); }
void UiTutorTarget::OnDisable() { CanvasCharactersController::RemoveUiTutorTarget(*this); }
void UiTutorTarget::OnDestroy() { CanvasCharactersController::RemoveUiTutorTarget(*this); }

}  // namespace game
