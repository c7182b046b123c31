#pragma once
// Private to the tween module: the timeline behind a Sequence handle.

#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::internal {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenSystem& system);

    // Building. Each answers false (and changes nothing) when the piece cannot be added.
    bool Insert(double at, TweenCore& tween, bool isJoin = false);
    bool InsertCallback(double at, TweenCallback callback);
    bool Prepend(TweenCore& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    [[nodiscard]] double lastInsertTime() const { return _lastInsert; }

    void ReleaseHandles() override;

protected:
    void ApplyAt(int loop, float fromT, float toT, bool forward, bool fire) override;

private:
    struct Item {
        std::unique_ptr<TweenCore> tween;
        double start = 0;  // seconds from the sequence's start
    };

    // Whether pieces can still be added; logs why not.
    [[nodiscard]] bool CanBuild() const;
    [[nodiscard]] bool CanNest(const TweenCore& tween) const;
    void Place(std::unique_ptr<TweenCore> tween, double start);
    void ShiftAll(double seconds);

    std::vector<Item> _items;  // by start time; equal times in the order added
    double _lastInsert = 0;
};

}  // namespace engine::internal
