#include "platform/ZarnetConfig.h"

#include "config/FuncOpenConfig.h"
#include "engine/testing/EngineTest.h"
#include "framework/Formula.h"

namespace {

class ZarnetConfigTest : public engine::testing::EngineTest {};

TEST_F(ZarnetConfigTest, OverrideRowsFillMissingFieldsFromTheLocalRow) {
    auto& dic = FuncOpenConfig::ConfigDic();
    FuncOpenConfig* local = *dic.TryGet(102);
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 102, "UnlockValue": 7, "ToIconScale": 0.25}]})");
    FuncOpenConfig* row = Formula::GetConfig(dic, 102);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, local);
    EXPECT_EQ(row->UnlockValue, 7);
    EXPECT_FLOAT_EQ(row->ToIconScale, 0.25f);
    EXPECT_EQ(row->UnlockIcon, local->UnlockIcon) << "copied from the local row";
    EXPECT_EQ(local->UnlockValue, 100003) << "the local table is unchanged";
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigList(), 1), row) << "by position too";
    EXPECT_TRUE(engine::Console::Lines().empty());
}

TEST_F(ZarnetConfigTest, NewIdsAreLoggedByTheTableAndServedWithoutErrors) {
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 900, "MenueName": "Prefabs/UI/Shop"}]})");
    EXPECT_TRUE(Logged("FuncOpenConfig 没有ID:900"));
    engine::Console::ClearLines();
    FuncOpenConfig* row = Formula::GetConfig(FuncOpenConfig::ConfigDic(), 900);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MenueName, "Prefabs/UI/Shop");
    EXPECT_EQ(row->UnlockValue, 0);
    EXPECT_TRUE(engine::Console::Lines().empty());
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigDic(), 901), nullptr);
    EXPECT_TRUE(Logged("策划策划策划检查！！！配置FuncOpenConfig不存在ID:901"));
}

TEST_F(ZarnetConfigTest, BadTablesAndObjectsAreLoggedAndSkipped) {
    ZarnetConfig::Instance().AddServerXLSXConfig(
        R"({"NoSuchConfig": [{"ID": 1}], "FuncOpenConfig": [{"Type": 3}, {"ID": 101, "Type": "x"}, {"ID": 103, "Type": 4}]})");
    EXPECT_TRUE(Logged("服务器表配置错误,表NoSuchConfig没有对应本地类"));
    EXPECT_TRUE(Logged("服务器表配置错误,表FuncOpenConfig没有配置ID字段"));
    EXPECT_TRUE(Logged("Type is not a int, local value kept"));
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigDic(), 103)->Type, 4) << "later objects still load";
    ZarnetConfig::Instance().AddServerXLSXConfig("not json");
    EXPECT_TRUE(Logged("not a JSON object"));
}

TEST_F(ZarnetConfigTest, ALaterRowReplacesTheEarlierOne) {
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 101, "Type": 5}]})");
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 101, "Type": 6}]})");
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigDic(), 101)->Type, 6);
    EXPECT_EQ(ZarnetConfig::Instance().GetServerXLSXConfigByIndex("FuncOpenConfig", 99).row, nullptr);
}

}  // namespace
