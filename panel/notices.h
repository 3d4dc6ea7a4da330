#pragma once

namespace vela {

class SPanel;

// Tells both the parent and the chart parent that showAll is now `on`.
void AnnounceShowAll(SPanel& panel, int on);

}  // namespace vela
