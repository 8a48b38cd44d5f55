#pragma once
#include <string>

/// The chapter pass table's three header rows followed by `rows`, for test fixtures.
inline std::string PassRewardsConfigTable(const std::string& rows) {
    return "ID,PackId,Chapter,ChapterDisplay,UnlockStageID,FreeAwardID,FreeAwardNum,VipAwardID,VipAwardNum,"
           "IsFreeTipAward,IsVipTipAward\n"
           "int,int list,int,string,int,int,int,int list,int list,int,int list\n"
           "a,b,c,d,e,f,g,h,i,j,k\n" +
           rows;
}
