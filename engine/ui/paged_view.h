#pragma once
// A horizontal scroll-snap view read as pages: onPageChanged is raised when the view comes to
// rest on a different page than before.

#include "engine/core/signal.h"
#include "engine/ui/horizontal_scroll_snap.h"

namespace engine {

class PagedView final : public HorizontalScrollSnap {
public:
    // Raised with the new page's index.
    Signal<int> onPageChanged;

    // The page the view last came to rest on (0 at first).
    [[nodiscard]] int page() const { return _page; }

protected:
    void OnPanelCentred(int index) override;

private:
    int _page = 0;
};

}  // namespace engine
