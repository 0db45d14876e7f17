#pragma once
// LayoutElement: a child's size wishes for its layout group (preferred sizes; -1 = unset),
// or leaving the layout altogether.
#include "engine/scene/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float w) { _preferredWidth = w; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float h) { _preferredHeight = h; }

private:
    bool _ignoreLayout = false;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
};

}  // namespace engine
