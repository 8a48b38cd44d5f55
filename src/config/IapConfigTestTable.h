#pragma once
#include <string>

/// The product table's three header rows followed by `rows`, for test fixtures.
inline std::string IapConfigTable(const std::string& rows) {
    return "ID,ProductID,ProductID_COPUB,ProductID_IOS,ProductType,PurchaseCount,PurchaseTimer,Reward,"
           "ItemTypesWithStage,ItemNumTimesWithStage,ProductIcon,ProductName,Price,IsHot,IsPopular\n"
           "int,string,string,string,int,int,int,int-int map,int list,int list,string,int,double,int,int\n"
           "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n" +
           rows;
}
