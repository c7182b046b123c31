#include "engine/ui/paged_view.h"

namespace engine {

void PagedView::OnPanelCentred(int index) {
    if (index == _page) return;
    _page = index;
    onPageChanged.Raise(index);
}

}  // namespace engine
