#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Types/ArScreen.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiImage.h"
#include "Game/Challenges/IChallenge.h"

namespace Arvix::UI {
class IArUIService;
}

namespace Game {

class ILevelsService;

// The challenges of a level, by position; a level without challenges leaves the views below empty.
ChallengeList LevelChallenges(const ILevelsService& levels, std::int32_t levelIndex);

// Shared part of the challenge views: which challenge of the active level, and where it shows.
class ChallengeViewBase : public Arvix::Core::ArView {
public:
    static void Reflect(engine::ClassBuilder<ChallengeViewBase>& type);

    std::int32_t challengeID = 0;
    engine::Ref<engine::UiImage> challengeIconImage;
    engine::Ref<engine::Text> challengeText;

protected:
    ChallengeViewBase() = default;

    // The active level's challenge challengeID, or null when there is no such challenge.
    std::shared_ptr<IChallenge> Challenge() const;
    void ShowIcon(const IChallenge& challenge);

    void Init() override;
    void OnDestroy() override;
    // The screens service's events, for the views that refresh on them.
    virtual void OnAnyScreenShow(const Arvix::Types::ArScreen&) {}
    virtual void OnAnyScreenClose(const Arvix::Types::ArScreen&) {}

    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<Arvix::UI::IArUIService*> _uiService;

private:
    engine::NotCopied<engine::Subscription> _onShow;
    engine::NotCopied<engine::Subscription> _onClose;

    BOOST_DESCRIBE_CLASS(ChallengeViewBase, (Arvix::Core::ArView), (challengeID, challengeIconImage, challengeText), (),
                         ())
};

// The goal with its target, refreshed whenever a screen starts to show.
class ChallengeContainerTargetView : public engine::ComponentOf<ChallengeContainerTargetView, ChallengeViewBase> {
protected:
    void OnAnyScreenShow(const Arvix::Types::ArScreen&) override;
    BOOST_DESCRIBE_CLASS(ChallengeContainerTargetView, (ChallengeViewBase), (), (), ())
};

// What is still to go, refreshed when the pause pop-up starts to show.
class ChallengeContainerRemainderView : public engine::ComponentOf<ChallengeContainerRemainderView, ChallengeViewBase> {
protected:
    void OnAnyScreenShow(const Arvix::Types::ArScreen& screen) override;
    BOOST_DESCRIBE_CLASS(ChallengeContainerRemainderView, (ChallengeViewBase), (), (), ())
};

// "COMPLETED" or "FAILED", refreshed whenever a screen starts to show.
class ChallengeContainerCompleteView : public engine::ComponentOf<ChallengeContainerCompleteView, ChallengeViewBase> {
protected:
    void OnAnyScreenShow(const Arvix::Types::ArScreen&) override;
    BOOST_DESCRIBE_CLASS(ChallengeContainerCompleteView, (ChallengeViewBase), (), (), ())
};

// The running count and a fill bar, updated every frame while the game screen is up.
class ChallengeCounterView : public engine::ComponentOf<ChallengeCounterView, ChallengeViewBase> {
public:
    engine::Ref<engine::UiImage> challengeSlider;

    bool Updating() const { return _run.update; }
    void OnFrame() override;

protected:
    void OnAnyScreenShow(const Arvix::Types::ArScreen& screen) override;
    void OnAnyScreenClose(const Arvix::Types::ArScreen& screen) override;

private:
    // A copy waits for the game screen itself.
    struct Run {
        bool update = false;
    };
    engine::NotCopied<Run> _run;
    BOOST_DESCRIBE_CLASS(ChallengeCounterView, (ChallengeViewBase), (challengeSlider), (), ())
};

} // namespace Game
