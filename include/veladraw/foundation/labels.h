// The texts that several parts of the library share. A text used in one file is declared there.
// Hosts and stored files compare against these, so their spelling stays as it is.
#pragma once

#include <veladraw/foundation/language.h>

namespace vela {

// By price chart type.
inline constexpr LangTable<19> ChartTypeNameTable{{
    {"봉차트", "Candle Chart"},
    {"바차트(시고저종)", "Bar chart(OHLC)"},
    {"바차트(고저종)", "Bar chart(HLC)"},
    {"종가선차트", "Closing Price Chart"},
    {"매물대차트", "Sell-off chart"},
    {"P&F차트", "P&F chart"},
    {"삼선전환도", "Three line break"},
    {"Swing차트", "Swing Chart"},
    {"Kagi차트", "Kagi Chart"},
    {"Renko차트", "Renko chart"},
    {"역시계곡선", "Counter-clockwise curve"},
    {"CandleVolume차트", "CandleVolume Chart"},
    {"EquiVolume차트", "EquiVolume chart"},
    {"Flow차트", "Flow chart"},
    {"분산형차트", "Plot Chart"},
    {"그물망차트", "Multi Moving Average Chart"},
    {"ZigZag차트", "ZigZag chart"},
    {"마켓프로파일", "Market profile"},
}};

// By the number of the support, resistance or alarm line.
inline constexpr LangTable<32> SRLineNameTable{{
    {"전일시가", "Previous day Open Price"},
    {"전일고가", "Previous day High price"},
    {"전일저가", "Previous day Low Price"},
    {"전일종가", "Previous day Close price"},
    {"당일시가", "Today Open Price"},
    {"당일고가", "Today High Price"},
    {"당일저가", "Today Low Price"},
    {"당일시고저/3", "Today OHL/3"},
    {"상한가", "Daily-limit high"},
    {"하한가", "limit-low"},
    {"금주시가", "This week Open Price"},
    {"금주고가", "This week High price"},
    {"금주저가", "This week Low Price"},
    {"금월시가", "This month Open Price"},
    {"금월고가", "This month High price"},
    {"금월저가", "This month Low Price"},
    {"피봇기준선", "Pivot base line"},
    {"피봇1차저항선", "Primary Pivot resistance line"},
    {"피봇2차저항선", "Pivot secondary resistance line"},
    {"피봇1차지지선", "Primary Pivot support line"},
    {"피봇2차지지선", "Pivot secondary support line"},
    {"디마크기준선", "Demark Baseline"},
    {"디마크고가", "Demark High Price"},
    {"디마크저가", "Demark Low Price"},
    {"사용자지정값1", "User specified value 1"},
    {"사용자지정값2", "User specified value 2"},
    {"사용자지정값3", "User specified value 3"},
    {"사용자지정값4", "User specified value 4"},
}};

// By the bit of the corporate action.
inline constexpr LangTable<7> CorpActionNameTable{{
    {"권리락", "Ex-Rights"},
    {"배당락", "Ex-dividend"},
    {"액면분할", "Share split"},
    {"액면병합", "Share annexation"},
    {"주식병합", "Stock annexation"},
    {"합병", "Merger"},
    {"감자", "Reduction of Capital"},
}};

// By the kind of average.
inline constexpr LangTable<5> MovingAverageKindTable{{
    {"단순", "Simple"},
    {"지수", "Exponetial"},
    {"가중", "Weighted"},
    {"기하", "Geometric"},
    {"조화", "Harmonic"},
}};

// The sections of the search catalogue that list the candle patterns.
inline constexpr LangTable<4> CandleSearchNameTable{{
    {"하락지속캔들검색", "Searching_a_Decline_Continuity_Candle"},
    {"상승지속캔들검색", "Searching_a_Rising_Continuity_Candle"},
    {"하락반전캔들검색", "Searching_a_Decline_Change_Candle"},
    {"상승반전캔들검색", "Searching_a_Rising_Change_Candle"},
}};

// A font face rather than a text to show, held as a LangText so that the face goes with the
// language. The conversion to const char* reads the language at that moment: a pointer taken under
// kKorean still says 굴림 after SetLangType(kEnglish), so the face has to be asked for again after a
// switch.
inline constexpr LangText FontFaceText{"굴림", "Arial"};

namespace label {

// Read-outs and exports
inline constexpr LangText kOpen{"시가", "Open Price"};
inline constexpr LangText kHigh{"고가", "High Price"};
inline constexpr LangText kLow{"저가", "Low Price"};
inline constexpr LangText kClose{"종가", "Close Price"};
// Shares its English text with kSheetDate, while the Korean differs (일자 against 날짜). Matches is
// therefore true of both constants for "Date", but of just one of them for either Korean text.
inline constexpr LangText kDate{"일자", "Date"};
inline constexpr LangText kTime{"시간", "Time"};
inline constexpr LangText kVolume{"거래량", "Trade Volume"};
// In English this reads the same as kMovingAverage, so it is shorter in Korean alone. An English
// "Moving average" matches both constants, and code that must tell the two apart cannot do it by
// that text.
inline constexpr LangText kAverageShort{"이평", "Moving average"};
inline constexpr LangText kPriceAverageShort{"가격이평", "Price Moving Average"};
// The underscores belong to the English text. Matches compares whole texts, so "Price Moving
// Average" with blanks, which is kPriceAverageShort, does not match here.
inline constexpr LangText kPriceMovingAverage{"가격 이동평균", "Price_Moving_Average"};
inline constexpr LangText kMovingAverage{"이동평균", "Moving average"};
// This and kMedianPrice name one formula at two lengths: a high of 110 and a low of 100 give 105.
// As texts they differ in both languages, so a name written in one form is not found by the other.
inline constexpr LangText kMedianPriceShort{"(고+저)/2", "(H+L)/2"};
inline constexpr LangText kMedianPrice{"(고가+저가)/2", "(High+Low)/2"};
// Short and long form again, with the close added: 110, 100 and 108 give 318 / 3 = 106.
inline constexpr LangText kTypicalPriceShort{"(고+저+종)/3", "(H+L+C)/3"};
inline constexpr LangText kTypicalPrice{"(고가+저가+종가)/3", "(High+Low+Close)/3"};
inline constexpr LangText kAxis{"축", "Axis"};
inline constexpr LangText kTotalTradeCount{"총거래횟수", "The count of total trade"};
inline constexpr LangText kCount{"건수", "Count"};

// Names of indices
inline constexpr LangText kCandlePattern{"봉패턴", "Candle Pattern"};
// The Korean text begins with the whole of kCandlePattern's. Matches keeps the two apart because
// it compares whole texts; a comparison by prefix would take this one for the other.
inline constexpr LangText kAllCandlePatterns{"봉패턴전체", "Total Candle Pattern"};
inline constexpr LangText kIchimoku{"일목균형표", "Ichimku_Indicator"};
inline constexpr LangText kProfitGraph{"수익곡선", "Profit Graph"};
inline constexpr LangText kDayCandle{"일봉", "Day candle"};

// Spreadsheet
inline constexpr LangText kSheetDate{"날짜", "Date"};
inline constexpr LangText kSheetDay{"일", "Day"};
// Differs from kTime in both languages, so the two cannot stand in for each other where a heading
// is compared.
inline constexpr LangText kSheetTime{"시", "T(Time)"};
inline constexpr LangText kCannotOpenFile{"파일을 열 수 없습니다.", "The file could not be opened."};

// Message boxes
inline constexpr LangText kAlarmCaption{"알람", "Alram"};
// A printf format with one %d, which takes the limit as an int: with 5 the English ends "up to 5
// in the same area." Both languages must keep the same conversions in the same order, because one
// argument list serves whichever text is current.
inline constexpr LangText kTooManyIndices{"동일 영역에서 지표추가는 %d개까지 가능합니다.",
                                          "It is possible to add index up to %d in the same area."};
inline constexpr LangText kCannotDeletePriceChart{"기본 가격 차트는 삭제할 수 없습니다.",
                                                  "The basic price chart can't delete."};
inline constexpr LangText kNeedsPriceChart{"가격차트가 없는 경우 적용이 불가능합니다.",
                                           "It is imposible to apply without a price chart."};
// Complete as it stands, like the two messages after it: there is no place for the name that was
// looked up. A conversion added to one of them would need an argument wherever it is formatted.
inline constexpr LangText kIndexNotFound{"해당 지표를 찾을 수 없습니다.", "The Index could not be found."};
inline constexpr LangText kSystemNotFound{"해당 매매식을 찾을 수 없습니다.", "The trade method could not be found."};
inline constexpr LangText kSearchNotFound{"해당 검색식을 찾을 수 없습니다.", "The search method could not be found."};

// Trading
inline constexpr LangText kBuy{"매수", "Buy"};
inline constexpr LangText kSell{"매도", "Sell"};
// Begins with the text of kBuy in both languages, as kSellClear does with that of kSell. Matches
// needs no special order, but code that compares prefixes must try the longer text first.
inline constexpr LangText kBuyClear{"매수청산", "Buy clear"};
inline constexpr LangText kSellClear{"매도청산", "Sell clear"};
inline constexpr LangText kMinute{"분", "Minute"};
// A position not yet cleared, where label::kOpen is the opening price. The Korean texts share
// nothing, but the English "Open" is also how "Open Price" begins.
inline constexpr LangText kOpenPosition{"미청산", "Open"};
inline constexpr LangText kSystem{"시스템", "System"};

// Chart areas
inline constexpr LangText kHeightSample{"한글크기높이", "Han-gul size height"};
inline constexpr LangText kStrategyOrderWindow{"전략 주문창 연동 중", "strategy order is floating."};
inline constexpr LangText kStrategyAutoOrder{"전략 자동주문 중", "Strategy auto is ordering."};
inline constexpr LangText kStrategyTest{"전략 시험적용 중", "Strategy test is applying."};
inline constexpr LangText kHighest{"최고", "The Highest"};
inline constexpr LangText kLowest{"최저", "The Lowest"};
inline constexpr LangText kSpread{"스프레드", "Spread"};
// 주 is the unit in which stock is counted, as 계약 is for contracts.
inline constexpr LangText kShare{"주", "Share"};
inline constexpr LangText kContract{"계약", "Contract"};
inline constexpr LangText kStart{"시작", "Start"};
inline constexpr LangText kEnd{"종료", "Exit"};
inline constexpr LangText kLetter{"글자", "Letter"};
inline constexpr LangText kUpperBound{"상위", "Up bound"};
inline constexpr LangText kCenter{"중심", "Center"};
inline constexpr LangText kLowerBound{"하위", "Down bound"};
inline constexpr LangText kPriceRange{"가격대", "Price Range"};

// Drawing tools
inline constexpr LangText kTrendLine{"추세선", "Trend line"};
inline constexpr LangText kHorizontalLine{"수평선", "Horizontal Line"};
inline constexpr LangText kTimeLine{"시간선", "Time Line"};
inline constexpr LangText kOrderLinkage{"주문창연동", "Order window linkage"};
inline constexpr LangText kTestApplication{"시험적용", "Test Application"};
// The Korean here is 캔들, whereas kDayCandle and kCandleCount say 봉. English has one word for both,
// so the English text does not tell which Korean word belongs in a place.
inline constexpr LangText kCandle{"캔들", "Candle"};
// The conversion is %s, unlike the %d of kTooManyIndices, so the count must be passed as a text:
// SString(20).c_str() gives "less then 20". An int in its place would be read as an address. A
// LangText passed as such an argument needs c_str() too, since a variadic call does not apply its
// conversion to const char*.
inline constexpr LangText kTooFewCandles{"조회 봉수가 %s개 미만입니다.",
                                         "The reference candle numbers are less then %s"};
inline constexpr LangText kCandleCount{"봉 개수", "The Number of the Candle"};
inline constexpr LangText kAveragePrice{"평균가", "Average price"};
inline constexpr LangText kChange{"등락", "Advance and Decline"};

}  // namespace label
}  // namespace vela
