#pragma once
// A multicast list of handlers. Raising takes a snapshot of the list, so a handler that subscribes
// or unsubscribes during a raise changes only the next raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using SignalToken = uint64_t;

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the token removes it again.
    SignalToken Add(Handler handler) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        next->push_back({++_lastToken, std::make_shared<Handler>(std::move(handler))});
        _list = std::move(next);
        return _lastToken;
    }

    // Removes the handler of a token; an unknown token is ignored.
    void Remove(SignalToken token) {
        if (!_list) return;
        auto next = std::make_shared<List>();
        for (const auto& e : *_list)
            if (e.first != token) next->push_back(e);
        _list = std::move(next);
    }

    void Clear() { _list.reset(); }
    [[nodiscard]] bool empty() const { return !_list || _list->empty(); }

    // Calls every handler in subscription order with the list as it was when the raise began.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = _list;
        if (!snapshot) return;
        for (const auto& e : *snapshot)
            (*e.second)(args...);
    }

private:
    using List = std::vector<std::pair<SignalToken, std::shared_ptr<Handler>>>;
    std::shared_ptr<const List> _list;
    SignalToken _lastToken = 0;
};

}  // namespace engine
