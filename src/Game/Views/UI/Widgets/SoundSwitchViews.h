#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/Bus.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Game/Views/UI/Core/ToggleView.h"

namespace Game {

// The music switch: mutes music, effects and ambience together and remembers it ("GAME_MUTED").
class MusicToggleView : public engine::ComponentOf<MusicToggleView, ToggleView> {
public:
    static void Reflect(engine::ClassBuilder<MusicToggleView>& type);

    MusicToggleView() = default;

protected:
    void PreInit() override;
    void ToggleClick(bool value) override;

private:
    engine::NotCopied<engine::Bus> _musicBus;
    engine::NotCopied<engine::Bus> _soundBus;
    engine::NotCopied<engine::Bus> _ambientBus;

    BOOST_DESCRIBE_CLASS(MusicToggleView, (ToggleView), (), (), ())
};

// The sound switch: mutes effects and ambience and remembers it ("SoundMute"); music plays on.
class SoundToggleView : public engine::ComponentOf<SoundToggleView, ToggleView> {
public:
    static void Reflect(engine::ClassBuilder<SoundToggleView>& type);

    SoundToggleView() = default;

protected:
    void PreInit() override;
    void ToggleClick(bool value) override;

private:
    engine::NotCopied<engine::Bus> _soundBus;
    engine::NotCopied<engine::Bus> _ambientBus;

    BOOST_DESCRIBE_CLASS(SoundToggleView, (ToggleView), (), (), ())
};

} // namespace Game
