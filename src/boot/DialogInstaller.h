#pragma once
// DialogInstaller: the dialog table, the dialog service (created on first request) and the
// injectors of the dialog system's components.
namespace engine {
class Container;
}

namespace game {

class DialogConfig;

class DialogInstaller {
public:
    explicit DialogInstaller(DialogConfig& dialogConfig) : _dialogConfig(dialogConfig) {}
    void InstallBindings(engine::Container& container);

private:
    DialogConfig& _dialogConfig;
};

}  // namespace game
