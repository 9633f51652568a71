#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Types/ArScreen.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Arvix::UI {
class IArUIService;
}

namespace Game {

// A tutorial hint that is shown only while the game screen is up. It stays subscribed while
// hidden, so the next showing of the game screen brings it back.
class TutorialObjectView : public engine::ComponentOf<TutorialObjectView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<TutorialObjectView>& type);

    TutorialObjectView() = default;

    void OnShowScreen(const Arvix::Types::ArScreen& screen);

    void OnDestroy() override;

protected:
    void Init() override;

private:
    engine::NotCopied<Arvix::UI::IArUIService*> _uiService;
    engine::NotCopied<engine::Subscription> _onShowScreen;

    BOOST_DESCRIBE_CLASS(TutorialObjectView, (), (), (), ())
};

} // namespace Game
