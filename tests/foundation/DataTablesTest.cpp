/*
 * Checks that the encrypted data tables decrypt into records that match the game's atlases,
 * localised texts, robot skins and enums. One helper plants a JSON table under the key that the
 * tables are read with, so a test can supply its own content. Another flattens the sheets of a
 * shop table into one list and checks the sprites that shop products have in common, which leaves
 * each test to check what is special to its kind of product. The cipher is tested on its own,
 * without the game fixture.
 */
#include "foundation/data/DataTables.h"

#include "engine/ui/Atlas.h"
#include "foundation/options/Configuration.h"
#include "foundation/ui/AtlasManager.h"
#include "foundation/util/Zarn_Utils.h"
#include "game/GameTest.h"
#include "robots/RobotSkin.h"

namespace {

class DataTablesTest : public GameTest {
protected:
    // The JSON is encrypted with the configured table key because the table types decrypt what
    // they read; plain JSON would fail before any parsing.
    void AddTable(const std::string& name, std::string_view json) {
        AddContent("resources/Data/" + name, Util::Encrypt(json, Configuration::Get().tableKey));
    }
    static void ExpectSprite(const std::string& atlas, const std::string& sprite) {
        EXPECT_TRUE(AtlasManager::instance->GetAtlas(atlas)->Find(sprite)) << sprite;
        EXPECT_TRUE(AtlasManager::instance->GetMaterial(atlas)->material.texture);
    }
    // The records are returned by value. Callers pass a table that belongs to a temporary and loop
    // over the result, so references into its sheets would dangle. An empty table counts as a
    // failure, since the loops would otherwise pass without checking a thing.
    template <class Record>
    static std::vector<Record> Products(const DataTable<Record>& table) {
        std::vector<Record> records;
        for (const auto& sheet : table.sheets) records.insert(records.end(), sheet.list.begin(), sheet.list.end());
        EXPECT_FALSE(records.empty());
        for (const Record& record : records) {
            ExpectSprite(record.iconAtlas, record.priceICON);
            ExpectSprite(record.atlas, record.getBuyButtonNormalSprite);
            ExpectSprite(record.atlas, record.getBuyButtonPushedSprite);
        }
        return records;
    }
};

TEST(Cipher, AgreesWithOpenSslAndFitsTheKey) {
    // From `openssl enc -aes-128-cbc -a`, with the key filled with zeros as -K and as -iv.
    EXPECT_EQ(Util::Encrypt("Zarn", "Kiro_Tabsen"), "kImzM8gyOWKYEwD6fBdrMQ==");
    // The keys differ only after their sixteenth character, so this passes only if longer keys are
    // cut to the 16 bytes of AES-128. Empty text must survive the round trip too.
    EXPECT_EQ(Util::Decrypt(Util::Encrypt("", "0123456789abcdefXYZ"), "0123456789abcdef"), "");
    // Bad input has to end in ContentError, not in garbage text. Four base64 characters, for
    // example, carry three bytes, less than one 16-byte block.
    for (const char* damaged : {"!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_THROW(Util::Decrypt(damaged, "k"), ContentError);
}

TEST_F(DataTablesTest, AbsentMembersStayEmptyAndUnknownOnesAreIgnored) {
    AddTable("Gold", R"({"sheets": [{"list": [{"ID": 7, "colour": 1}]}, {"name": "Empty"}]})");
    const GoldShopTable table = GoldShopTable_Decrypt().obj;
    // The size is asserted, not just expected, because the next lines index the first sheet. The
    // second sheet has no list and still counts.
    ASSERT_EQ(table.sheets.size(), 2U);
    EXPECT_EQ(table.sheets[0].list.at(0).ID, 7);
    EXPECT_EQ(table.sheets[0].list.at(0).objectName, "");
    AddTable("Battery", "{");
    EXPECT_THROW(BatteryShopTable_Decrypt(), ContentError);
}

TEST_F(DataTablesTest, EveryProductHasItsPictureAndItsName) {
    // Both tables fit in one braced list only because their obj members have the same type.
    for (const auto& table : {BatteryShopTable_Decrypt().obj, GoldShopTable_Decrypt().obj}) {
        for (const CurrencyRecord& record : Products(table)) {
            ExpectSprite(record.iconAtlas, record.objectICON);
            EXPECT_TRUE(Managers::Localization().Has(std::to_string(record.ID)));
        }
    }
    for (const EmoticonRecord& record : Products(EmoticonShopTable_Decrypt().obj)) {
        // The product ID doubles as the value of EmoticonType, so the enum, the table and the
        // sprite names have to change together.
        EXPECT_EQ(EnumName(static_cast<EmoticonType>(record.ID)), record.emoticonSprite);
        ExpectSprite(record.emoticonAtlas, record.emoticonSprite);
        EXPECT_TRUE(Managers::Localization().Has(std::to_string(record.ID)));
    }
    for (const auto& record : Products(FrameDecorationShopTable_Decrypt().obj))
        ExpectSprite(record.edgeAtlas, record.edgeSprite);
}

TEST_F(DataTablesTest, EverySkinInTheShopIsTheOneThatTheRobotWears) {
    // The skins compared below come from Managers::Data(), which needs the startup data first.
    LoadStartupData();
    for (const RobotSkinRecord& record : Products(RobotSkinShopTable_Decrypt().obj)) {
        ExpectSprite(record.skinAtlas, record.skinSprite);
        const auto& skins = Managers::Data().SkinDatas.at(EnumFromName<RobotType>(record.skinType).value())->RobotSkins;
        const auto skin = std::ranges::find(skins, record.ID, &RobotSkin::skinID);
        // Stops here when the ID is unknown, since the next line dereferences the iterator.
        ASSERT_NE(skin, skins.end()) << record.ID;
        EXPECT_EQ(record.skinSprite, record.skinType + "_" + EnumName(skin->skinType));
    }
}

TEST_F(DataTablesTest, EveryAchievementIsListedInAllLanguages) {
    // Holds the first ID of each sheet and counts up as rows are read, so a gap, a repeat or a
    // swapped row shows at once. A sheet with another name makes at() throw.
    std::map<std::string, int> nextId = {{"Daily", 1000001}, {"Normal", 2000001}};
    const ACHTable table = ACHTable_Decrypt().obj;
    for (const ACHTable::Sheet& sheet : table.sheets) {
        for (const ACHTable::Param& row : sheet.list) {
            EXPECT_EQ(row.ID, nextId.at(sheet.name)++);
            ExpectSprite(row.iconAtlas, row.rewardICON);
            for (const std::string& text :
                 {row.title_KR, row.title_EN, row.title_GER, row.title_Fren, row.description_KR, row.description_EN,
                  row.description_GER, row.description_Fren}) {
                EXPECT_NE(text, "") << row.ID;
            }
        }
    }
    // The counters end one past the last ID: five daily rows, 1000001 to 1000005, and 33 normal
    // ones. A sheet that is absent is caught as well, as its counter would still stand at its
    // start.
    EXPECT_EQ(nextId, (std::map<std::string, int>{{"Daily", 1000006}, {"Normal", 2000034}}));
}

}  // namespace
