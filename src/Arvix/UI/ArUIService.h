#pragma once

#include <unordered_map>

#include "Arvix/Types/ArUIDatabase.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Arvix::UI {

// The screens service bound under IArUIService. The injection pass hands it the bound UI
// database through Init. It keeps no check on what it is told: it does not ask whether a screen
// is registered or in which state it is before a transition.
class ArUIService final : public IArUIService {
public:
    ArUIService() = default;
    ArUIService(const ArUIService&) = delete;
    ArUIService& operator=(const ArUIService&) = delete;

    static void Reflect(engine::ClassBuilder<ArUIService>& type);

    // Marked: stores the database, which only GetButtonData reads.
    void Init(Types::ArUIDatabase* database);

    bool IsLoaded() const override { return _isLoaded; }

    engine::Event<const ArScreen&>& OnShowScreen() override { return _onShowScreen; }
    engine::Event<const ArScreen&>& OnCloseScreen() override { return _onCloseScreen; }
    engine::Event<const ArScreen&>& OnScreenShown() override { return _onScreenShown; }
    engine::Event<const ArScreen&>& OnScreenClosed() override { return _onScreenClosed; }
    engine::Event<const ArButton&>& OnButtonClick() override { return _onButtonClick; }
    engine::Event<const ArToggle&, bool>& OnToggleClick() override { return _onToggleClick; }

    void ShowScreen(const ArScreen& screen) override;
    void CloseScreen(const ArScreen& screen) override;
    ArScreenState GetScreenState(const ArScreen& screen) const override;
    engine::GameObject* GetScreenRootGO(const ArScreen& screen) const override;
    void Register(const ArScreen& screen, engine::GameObject* root) override;
    void Unregister(const ArScreen& screen) override;
    void ScreenShownCallback(const ArScreen& screen) override;
    void ScreenClosedCallback(const ArScreen& screen) override;
    void ButtonClickCallback(const ArButton& button) override;
    void ToggleClickCallback(const ArToggle& toggle, bool value) override;

protected:
    bool FindButtonContainer(const ArButton& button, const Types::ArButtonContainer*& container) const override;

private:
    void SetState(const ArScreen& screen, ArScreenState state, engine::Event<const ArScreen&>& raised);

    Types::ArUIDatabase* _database = nullptr;
    engine::Event<const ArScreen&> _onShowScreen;
    engine::Event<const ArScreen&> _onCloseScreen;
    engine::Event<const ArScreen&> _onScreenShown;
    engine::Event<const ArScreen&> _onScreenClosed;
    engine::Event<const ArButton&> _onButtonClick;
    engine::Event<const ArToggle&, bool> _onToggleClick;
    std::unordered_map<ArScreen, ArScreenState, Types::ArTypeHash, Types::ArTypeEquals> _screenStates;
    std::unordered_map<ArScreen, engine::Ref<engine::GameObject>, Types::ArTypeHash, Types::ArTypeEquals>
        _screenRootGameObjects;
    bool _isLoaded = false;
};

} // namespace Arvix::UI
