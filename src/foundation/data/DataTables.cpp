/*
 * Turns an enciphered resource into a typed table: Load deciphers the text, parses it as JSON and
 * walks its sheets, and the Read overload for the record type fills each entry. ReadColumn moves
 * one value at a time and the macro COLUMN supplies its key. The template's body is in this source
 * file, so other sources can link only to the instantiations listed at the end.
 */
#include "foundation/data/DataTables.h"

#include "engine/content/Description.h"
#include "foundation/options/Configuration.h"
#include "foundation/util/Cipher.h"

namespace {

template <class Field>
void ReadColumn(const Json& json, const char* name, Field& field) {
    // A null value never reaches ReadValue, so the field keeps its initializer, such as 0 for a
    // font size.
    if (!json[name].IsNull()) Within(name, [&] { ReadValue(json[name], field); });
}

// A column has the name of its field.
#define COLUMN(field) ReadColumn(json, #field, record.field)

// The macro makes the JSON key from the member's spelling, so renaming a member also changes the
// key that is looked up in the tables.
void Read(const Json& json, AchievementRecord& record) {
    COLUMN(ID);
    COLUMN(title_KR);
    COLUMN(title_EN);
    COLUMN(title_GER);
    COLUMN(title_Fren);
    COLUMN(description_KR);
    COLUMN(description_EN);
    COLUMN(description_GER);
    COLUMN(description_Fren);
    COLUMN(rewardICON);
    COLUMN(iconAtlas);
    COLUMN(progressButtonName_KR);
    COLUMN(progressButtonName_EN);
    COLUMN(progressButtonName_GER);
    COLUMN(progressButtonName_Fren);
    COLUMN(getRewardButtonName_KR);
    COLUMN(getRewardButtonName_EN);
    COLUMN(getRewardButtonName_GER);
    COLUMN(getRewardButtonName_Fren);
    COLUMN(getRewardButtonActiveSprite);
    COLUMN(getRewardButtonUnActiveSprite);
    COLUMN(atlas);
    COLUMN(font);
    COLUMN(titleFontSize);
    COLUMN(descriptionFontSize);
    COLUMN(rewardCountFontSize);
    COLUMN(conditionCountFontSize);
}

void Read(const Json& json, AtlasPathRecord& record) {
    COLUMN(atlasPath);
    COLUMN(atlasMaterialPath);
}

void Read(const Json& json, ProductRecord& record) {
    COLUMN(ID);
    COLUMN(getBuyButtonNormalSprite);
    COLUMN(getBuyButtonPushedSprite);
    COLUMN(priceICON);
    COLUMN(iconAtlas);
    COLUMN(atlas);
    COLUMN(font);
    COLUMN(priceFontSize);
}

void Read(const Json& json, CurrencyRecord& record) {
    // The cast selects the overload for the shared columns. Without it the call would choose this
    // same function again and never end.
    Read(json, static_cast<ProductRecord&>(record));
    COLUMN(objectName);
    COLUMN(objectICON);
    COLUMN(objectFontSize);
}

void Read(const Json& json, EmoticonRecord& record) {
    Read(json, static_cast<ProductRecord&>(record));
    // The names end in KOR here but the button texts below in KR; the keys in the table must match
    // each spelling exactly.
    COLUMN(emoticonName_KOR);
    COLUMN(emoticonName_EN);
    COLUMN(emoticonName_GER);
    COLUMN(emoticonName_Fren);
    COLUMN(robotType);
    COLUMN(emoticonModel);
    COLUMN(emoticonSprite);
    COLUMN(emoticonAtlas);
    COLUMN(BuyButtonName_KR);
    COLUMN(BuyButtonName_EN);
    COLUMN(BuyButtonName_GER);
    COLUMN(BuyButtonName_Fren);
    COLUMN(emoticonNameFontSize);
}

void Read(const Json& json, FrameDecorationRecord& record) {
    Read(json, static_cast<ProductRecord&>(record));
    COLUMN(edgeName);
    COLUMN(edgeSprite);
    COLUMN(edgeAtlas);
}

void Read(const Json& json, RobotSkinRecord& record) {
    Read(json, static_cast<ProductRecord&>(record));
    COLUMN(skinName_KOR);
    COLUMN(skinName_EN);
    COLUMN(skinName_GER);
    COLUMN(skinName_Fren);
    COLUMN(skinType);
    COLUMN(skinModel);
    COLUMN(skinSprite);
    COLUMN(skinAtlas);
    COLUMN(BuyButtonName_KR);
    COLUMN(BuyButtonName_EN);
    COLUMN(BuyButtonName_GER);
    COLUMN(BuyButtonName_Fren);
    COLUMN(skinNameFontSize);
}

#undef COLUMN

}  // namespace

template <class Record>
DataTable<Record> DataTable<Record>::Load(const std::string& resource) {
    return Within(resource, [&] {
        const Ref<TextAsset> file = Content::LoadResource<TextAsset>(resource);
        // Stops before file->text is read through an empty reference.
        if (!file) throw ContentError("there is no such table");
        const Json json = Json::Parse(Util::Decrypt(file->text, Configuration::Get().tableKey));

        DataTable table;
        for (const Json& sheetJson : json["sheets"].Items()) {
            Sheet& sheet = table.sheets.emplace_back();
            ReadColumn(sheetJson, "name", sheet.name);
            // Each entry first becomes a default record at the end of the list and is then filled
            // in place, so list order follows the JSON order.
            for (const Json& recordJson : sheetJson["list"].Items()) Read(recordJson, sheet.list.emplace_back());
        }
        return table;
    });
}

// Six instantiations serve seven tables, because batteries and gold share CurrencyRecord. A table
// with a new record type needs a Read overload and a line here, or its Load will not link.
template struct DataTable<AchievementRecord>;
template struct DataTable<AtlasPathRecord>;
template struct DataTable<CurrencyRecord>;
template struct DataTable<EmoticonRecord>;
template struct DataTable<FrameDecorationRecord>;
template struct DataTable<RobotSkinRecord>;
