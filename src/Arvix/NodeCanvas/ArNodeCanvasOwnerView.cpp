/*
 * Starts and stops the graph owners found on the same object. Init decides whether this view is in
 * charge and records it in _run, which OnDestroy reads to know whether there is anything to stop.
 */
#include "Arvix/NodeCanvas/ArNodeCanvasOwnerView.h"

#include "Engine/Core/Log.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "Engine/Objects/GameObject.h"

namespace Arvix::NodeCanvas {

bool ArNodeCanvasOwnerView::DrivesOwners() const {
    // Views being destroyed are passed over, so a replacement added meanwhile can take charge.
    for (ArNodeCanvasOwnerView* view : gameObject()->GetComponents<ArNodeCanvasOwnerView>())
        if (!view->IsDestroying() || view == this) return view == this;
    return false;
}

void ArNodeCanvasOwnerView::Init() {
    if (!DrivesOwners()) {
        engine::Log::Error("ArNodeCanvasOwnerView on '{}': the object already has one; this one does nothing",
                           gameObject()->name());
        return;
    }
    // Set before the first Start, so a destruction from here on stops the owners.
    _run.started = true;
    for (engine::StateMachineOwner* owner : gameObject()->GetComponents<engine::StateMachineOwner>()) owner->Start();
    for (engine::BehaviourTreeOwner* owner : gameObject()->GetComponents<engine::BehaviourTreeOwner>()) owner->Start();
}

void ArNodeCanvasOwnerView::OnDestroy() {
    ComponentOf::OnDestroy();
    // A rejected duplicate leaves here, and the first view's graphs keep running.
    if (!_run.started) return;
    for (engine::StateMachineOwner* owner : gameObject()->GetComponents<engine::StateMachineOwner>()) owner->Stop(true);
    for (engine::BehaviourTreeOwner* owner : gameObject()->GetComponents<engine::BehaviourTreeOwner>())
        owner->Stop(true);
}

} // namespace Arvix::NodeCanvas
