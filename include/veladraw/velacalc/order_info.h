// The orders and positions that a host shows on a chart.
#pragma once

#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/text.h>
#include <veladraw/platform/types.h>

#include <optional>
#include <vector>

namespace vela {

enum class OrderKind { Pending, Position, Exit };

struct VELA_API COrdInfo {
    // The side reads "매수".
    bool IsBuy() const;

    CString orderNo;  // of a position: its fill number
    CString symbolCode;
    CString account;
    CString side;  // "매수" or "매도"
    OrderKind kind = OrderKind::Pending;
    int quantity = 0;
    double price = 0.0;
    double stopPrice = 0.0;   // 0 or less: none
    double limitPrice = 0.0;  // likewise
    double dateTime = 0.0;    // date-time key of the order or the fill
    CString textA;            // the host's own; both go back to it unchanged
    CString textB;

    // What the labels show.
    int showOrderNo = 0;
    int showCode = 0;
    int showQuantity = 1;
    int showSide = 1;
    int showDate = 0;

    COLORREF lineColor = kGreen;
    int lineWidth = 1;
    int lineStyle = PS_SOLID;
};

// The positions of one account in one symbol, on one side.
class VELA_API COrdInfoAvg {
public:
    // A position without a quantity above 0 or without a finite price does not count.
    void Add(const COrdInfo& position);

    double GetQuantity() const { return quantity_; }
    // Weighted by quantity; 0.0 without a position.
    double GetAvgPrice() const { return quantity_ > 0.0 ? cost_ / quantity_ : 0.0; }
    // The date-time keys of the entries.
    const std::vector<double>& GetDate() const { return dates_; }

private:
    double quantity_ = 0.0;
    double cost_ = 0.0;
    std::vector<double> dates_;
};

class VELA_API COrdInfoList {
public:
    int GetSize() const { return static_cast<int>(records_.size()); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    // Null when there is no record n. Good until a record is added or deleted.
    COrdInfo* Get(int n);
    const COrdInfo* Get(int n) const;

    // Appends a copy and returns its number.
    int Add(const COrdInfo& record);
    // Replaces record n by a copy; 0 when either is missing.
    int Set(int n, const COrdInfo* record);
    // Deletes the records with that order number and returns how many there were.
    int Del(const CString& orderNo);
    void RemoveAll() { records_.clear(); }

    // The key is account + symbol code + side; blanks do not count. Without the side it finds
    // the side that holds more. Nothing when there is no such position.
    std::optional<COrdInfoAvg> FindAverage(const CString& key) const;

    // Pending and exit orders.
    int GetShowEntry() const { return showEntry_; }
    void SetShowEntry(int show) { showEntry_ = show != 0; }
    // Open positions.
    int GetShowUnClear() const { return showUnClear_; }
    void SetShowUnClear(int show) { showUnClear_ = show != 0; }
    // Lines and labels beside the marks.
    int GetShowPriceLine() const { return showPriceLine_; }
    void SetShowPriceLine(int show) { showPriceLine_ = show != 0; }
    // One average line per symbol in place of the records.
    int GetShowAvgPrice() const { return showAvgPrice_; }
    void SetShowAvgPrice(int show) { showAvgPrice_ = show != 0; }

    COLORREF avgLineColor = RGB(230, 120, 0);
    int avgLineWidth = 1;
    int avgLineStyle = PS_SOLID;

private:
    std::vector<COrdInfo> records_;
    bool showEntry_ = true;
    bool showUnClear_ = true;
    bool showPriceLine_ = true;
    bool showAvgPrice_ = false;
};

}  // namespace vela
