// Series that the host works out itself.
#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

// Gives the series a value on some bars and gaps on the others. The old data is cleared first, and
// each date is added before the value that belongs to it. On an axis of five bars, throws of 2, 1
// and 3 fill bars 0, 2 and 3 and then step to 6, which ends the loop. An empty axis just leaves
// the series cleared.
void FillAlongTheAxis(Rig& rig, int id, int line) {
    SPanel& panel = *rig.panel;
    panel.ClearUserIndexData(id);
    // The step is at least 1, so the loop ends.
    for (int bar = 0; bar < panel.dateAxis.GetSize(); bar += rig.dice.Between(1, 3)) {
        panel.AddUserIndexDate(id, panel.dateAxis[bar]);
        panel.AddUserIndexData(id, line, rig.dice.Between(-5, 20));
    }
}

void LookUp(SPanel& panel, int id, const char* name, int all) {
    // Both ID queries get the same array, so the second meets whatever the first left in it.
    CUIntArray ids;
    panel.GetUserIndexID(name, ids, all);
    panel.GetAllUserIndexID(ids);
    panel.GetUserIndexProp(id);
    // Null for both positions: the lookup runs with nowhere to put its answer, unlike the one in
    // CheckUserIndices.
    panel.GetUserIndexPosByID(id, nullptr, nullptr);
}

}  // namespace

// Do takes functions that start from the whole rig, Call takes panel methods and functions that
// start from the panel. The makers after each function stand in the order of its parameters. Dates
// and values are also added by separate actions, so a series can get one without the other.
Actions UserIndexActions() {
    return {
        Call("AddUserIndex", &SPanel::AddUserIndex, Text, TargetArea, UserKind).Often(3),
        Call("DeleteUserIndex", &SPanel::DeleteUserIndex, UserID),
        Call("DeleteAllUserIndex", &SPanel::DeleteAllUserIndex).Seldom(),
        Call("ClearUserIndexData", &SPanel::ClearUserIndexData, UserID),
        Call("ClearAllUserIndex", &SPanel::ClearAllUserIndex).Seldom(),
        Do("fill a user index", FillAlongTheAxis, UserID, LineNo).Often(3),
        Call("look up a user index", LookUp, UserID, Text, Flag),
        Call("AddUserIndexDate", &SPanel::AddUserIndexDate, UserID, Key),
        Call("AddUserIndexData", &SPanel::AddUserIndexData, UserID, LineNo, Price),
        Call("UpdateUserIndexDate", &SPanel::UpdateUserIndexDate, UserID, Key),
        Call("UpdateUserIndexData", &SPanel::UpdateUserIndexData, UserID, LineNo, Price),
        Call("GetUserIndexData", &SPanel::GetUserIndexData, UserID, LineNo, Count),
        Call("InitUserIndexResult", &SPanel::InitUserIndexResult, UserID, LineNo),
        Call("InsertUserIndexResultAtDate", &SPanel::InsertUserIndexResultAtDate, UserID, LineNo, Key, Price),
        Call("InsertUserIndexDataDate", &SPanel::InsertUserIndexDataDate, UserID, Key),
        Call("InsertUserIndexData", &SPanel::InsertUserIndexData, UserID, LineNo, Price),
        Call("InsertUserIndexDataEnd", &SPanel::InsertUserIndexDataEnd, UserID),
        Call("SetUserDataStartByIdx", &SPanel::SetUserDataStartByIdx, UserID, LineNo, Count),
        Call("SetUserDataStartByDate", &SPanel::SetUserDataStartByDate, Below<2>, UserID, Key),
        Call("SetExpName", &SPanel::SetExpName, UserID, LineNo, Text),
        Call("SetUserDataColor", &SPanel::SetUserDataColor, UserID, LineNo, Colour),
        Call("SetUserIndexDispType", &SPanel::SetUserIndexDispType, UserID, LineNo, Below<14>),
        Call("SetUserIndexTickSize", &SPanel::SetUserIndexTickSize, UserID, Below<6>),
        Call("SetUserIndexPeriod", &SPanel::SetUserIndexPeriod, UserID, Period),
        Call("SetSharedUserIndex", &SPanel::SetSharedUserIndex, UserID, UserID),
        Call("SetLeftLabelIndex", &SPanel::SetLeftLabelIndex, UserID),
        Call("SetRightLabelIndex", &SPanel::SetRightLabelIndex, UserID),
    };
}

}  // namespace vela::driver
