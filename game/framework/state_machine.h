#pragma once
// A small state machine keyed by labels of type T (an enum, a string, a number). Each state has up
// to three actions: on entering it, on every Update while it is current, on leaving it. The owner
// calls Update() from its own per-frame code and changes state with ChangeState.
//
//   StateMachine<Phase> machine;
//   machine.AddState(Phase::Fading, [&] { cover.Show(); }, [&] { cover.Step(); });
//   machine.AddState(Phase::Loading, [&] { StartLoad(); });
//   machine.ChangeState(Phase::Fading);
//
// An action may change the state itself: that change runs to its end (OnStateChanged included)
// inside the one that called the action. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/scene/enum_names.h"
#include "game/framework/event.h"
#include "game/framework/i_state_machine.h"

namespace game {

namespace internal {

// A label as text: an enum by its registered name (else its number), a string as it is, a number
// in decimal.
template <class T>
std::string LabelName(const T& label) {
    if constexpr (std::is_enum_v<T>) {
        const auto value = static_cast<int64_t>(label);
        for (const auto& entry : engine::EnumNames<T>().entries())
            if (entry.value == value) return entry.name;
        return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(label));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(label);
    } else {
        return "(label)";
    }
}

}  // namespace internal

template <class T>
class StateMachine {
public:
    using Action = std::function<void()>;

    struct State {
        T label;
        Action onStart;  // empty: none
        Action onUpdate;
        Action onStop;
    };

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;  // actions capture the machine they were made for
    StateMachine& operator=(const StateMachine&) = delete;

    // Registers label with these actions, replacing an earlier registration of it.
    void AddState(T label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        stateDictionary[label] = std::make_shared<const State>(
            State{label, std::move(onStart), std::move(onUpdate), std::move(onStop)});
    }
    // Calls stateObject.Init() now and registers its OnStart, OnUpdate and OnStop. The object is
    // not owned: it must outlive this machine (or the registration).
    void AddState(T label, IStateMachine& stateObject) {
        stateObject.Init();
        AddState(
            label, [&stateObject] { stateObject.OnStart(); },
            [&stateObject] { stateObject.OnUpdate(); }, [&stateObject] { stateObject.OnStop(); });
    }
    // Entering label changes subMachine to subMachineStartState; updating it updates subMachine.
    // subMachine is not owned and must outlive this machine (or the registration).
    template <class U>
    void AddState(T label, StateMachine<U>& subMachine, U subMachineStartState) {
        AddState(
            label,
            [&subMachine, subMachineStartState] { subMachine.ChangeState(subMachineStartState); },
            [&subMachine] { subMachine.Update(); });
    }

    // The current label; none before the first change (or after a change to an unknown label).
    [[nodiscard]] std::optional<T> CurrentState() const { return LabelOf(currentState); }
    void SetCurrentState(T value) { ChangeState(std::move(value)); }
    // The previous label, or the current one when there is no previous state.
    [[nodiscard]] std::optional<T> PreviousState() const {
        return previousState ? LabelOf(previousState) : LabelOf(currentState);
    }

    // Leaves the current state and enters newState, then raises OnStateChanged. Changing to the
    // current state leaves and enters it again. A label that was never registered is a mistake in
    // the caller: it is logged, the old state has already been left, and the machine is then in no
    // state (Update does nothing) instead of updating the state it left.
    void ChangeState(T newState) {
        previousState = currentState;
        // Held while their actions run, so an action that replaces its own state stays alive.
        const std::shared_ptr<const State> leaving = currentState;
        if (leaving && leaving->onStop) leaving->onStop();
        const auto found = stateDictionary.find(newState);
        if (found == stateDictionary.end()) {
            engine::Log::Error("StateMachine: no state '" + internal::LabelName(newState) + "'");
            currentState.reset();
            return;
        }
        currentState = found->second;
        const std::shared_ptr<const State> entering = currentState;
        if (entering->onStart) entering->onStart();
        OnStateChanged.Raise();
    }

    // Runs the current state's update action, if any.
    void Update() {
        const std::shared_ptr<const State> current = currentState;
        if (current && current->onUpdate) current->onUpdate();
    }

    // The current label's name; empty when there is no current state.
    [[nodiscard]] std::string ToString() const {
        return currentState ? internal::LabelName(currentState->label) : std::string();
    }

    // Raised after every completed change.
    Event<StateMachine> OnStateChanged;

private:
    static std::optional<T> LabelOf(const std::shared_ptr<const State>& state) {
        return state ? std::optional<T>(state->label) : std::nullopt;
    }

    std::map<T, std::shared_ptr<const State>> stateDictionary;
    std::shared_ptr<const State> currentState;
    std::shared_ptr<const State> previousState;
};

}  // namespace game
