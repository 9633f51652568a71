#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Flow/ConditionTask.h"
#include "Engine/Input/KeyCode.h"

namespace engine {

// True in the frame the key is released, the way a phone's back key acts on release. `key` is a
// key name as in scripted input ("Escape"); an unknown one fails the task when it starts.
class KeyReleasedConditionTask final : public ConditionTask {
public:
    std::string key = "Escape";

    std::string Info() const override { return "Released " + key; }

protected:
    std::optional<std::string> OnInit() override;
    bool OnEvaluate() override;

private:
    KeyCode _key = KeyCode::None;

    BOOST_DESCRIBE_CLASS(KeyReleasedConditionTask, (ConditionTask), (key), (), ())
};

} // namespace engine
