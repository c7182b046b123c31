#pragma once
// A state written as an object: StateMachine::AddState(label, object) runs Init once and then
// uses the other three as the state's enter, update and leave actions.

namespace game {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

}  // namespace game
