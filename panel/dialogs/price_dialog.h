#pragma once

namespace vela {

class SPanel;
class SPriceData;

// Asks for the settings of a symbol's price chart (-1: the selected symbol) and writes them into its price data, which
// is the answer. Null when cancelled, and when there is no such symbol or it has gone meanwhile.
SPriceData* RunPriceDialog(SPanel& panel, int symbolID);

}  // namespace vela
