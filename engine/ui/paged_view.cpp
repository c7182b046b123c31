/*
 * Filters the snap view's rest notifications against the stored page, dropping repeats.
 */
#include "engine/ui/paged_view.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/ui_fields.h"

namespace engine {

void PagedView::OnPanelCentred(int index) {
    if (index == _page) return;
    // Stored before raising, so listeners calling page() get the new index.
    _page = index;
    onPageChanged.Raise(index);
}

REGISTER_COMPONENT(PagedView, internal::ReadScrollSnapFields);

}  // namespace engine
