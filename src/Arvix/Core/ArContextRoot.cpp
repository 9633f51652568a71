/*
 * Keeps one process-wide pointer to the container of the latest root and runs that root's start-up
 * in order, publishing the container before PreInit, Setup and injection so that code called from
 * them can already reach it through Container().
 */
#include "Arvix/Core/ArContextRoot.h"

#include "Arvix/Core/ArDebug.h"
#include "Engine/Loop/Application.h"

namespace Arvix::Core {
namespace {

ArContainer*& Current() {
    static ArContainer* container = nullptr;
    return container;
}

} // namespace

IArContainer* ArContextRoot::Container() { return Current(); }

bool ArContextRoot::DebugFlag(bool inEditor, bool developmentBuild, bool authoredDebug) {
    return inEditor ? authoredDebug : developmentBuild;
}

ArContextRoot::~ArContextRoot() {
    if (Current() == _ownContainer.get()) Current() = nullptr;
}

void ArContextRoot::OnCreate() {
    ArDebug::SetDebug(DebugFlag(engine::Application::IsEditor(), engine::Application::IsDevelopmentBuild(), _debug));
    _ownContainer = std::make_unique<ArContainer>();
    Current() = _ownContainer.get();
    PreInit();
    Setup(*_ownContainer);
    _ownContainer->Inject();
}

void ArContextRoot::OnFirstFrame() {
    if (_ownContainer) Init(*_ownContainer);
}

void ArContextRoot::OnDestroy() {
    // A root created later may have replaced the pointer, so it is cleared only while it still
    // refers to this root's container.
    if (Current() == _ownContainer.get()) Current() = nullptr;
}

} // namespace Arvix::Core
