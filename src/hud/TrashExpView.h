#pragma once
// TrashExpView: the "+15 exp" that pops up where a collected piece stood.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace game {

class TrashExpView final : public engine::Component {
public:
    void SetText(engine::Text* text) { _text = text; }
    bool IsFree() const { return _isFree; }
    const std::string& Shown() const { return _shown; }
    // Pops up at `position` over `duration` seconds, then is free again.
    void Setup(engine::Vec3 position, std::int64_t expAmount, float duration);

private:
    engine::Text* _text = nullptr;
    bool _isFree = true;
    std::string _shown;
};

}  // namespace game
