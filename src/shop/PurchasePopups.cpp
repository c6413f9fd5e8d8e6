/*
 * Carries a purchase from offer to result. BuyProduct_Popup copies the chosen product from the
 * DataManager, shows it with the catalogue's pictures, and on confirmation either sends a request
 * or opens PurchaseFail_Popup when the balance is short. PurchaseComplete_Popup shows the result
 * that the DataManager holds. The offer and the result popup both release the shop's input when
 * they close.
 */
#include "shop/PurchasePopups.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/util/Zarn_Utils.h"
#include "network/PacketTransmission.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "shop/ShopDataManager.h"
#include "shop/ShopScene_UI.h"

using namespace Zarn::Shop;

namespace {

enum class OfferButtons { Yes_Btn, No_Btn };
enum class OfferLabels { ProductName_Label, Price_Label };
enum class OfferSprites { Product_Image, Price_Icon };
enum class ResultButtons { Ok_Btn };
enum class ResultLabels { ResultMsg_Label };

constexpr Vector2 kSkinPictureSize{324, 395};
constexpr Vector2 kPictureSize{300, 300};

std::string ResultText(bool isSuccess) {
    if (isSuccess) return InDeviceLanguage("구매 성공", "Purchase Success", "Kauf erfolgreich", "Réussite des achats");
    return InDeviceLanguage("구매 실패", "Purchase Failed", "Kauf fehlgeschlagen", "L'achat a échoué");
}

}  // namespace

REGISTER_TYPE(BuyProduct_Popup, UI_Popup);

void BuyProduct_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, OfferButtons>();
    Bind<Label, OfferLabels>();
    Bind<Sprite, OfferSprites>();
    GetButton(OfferButtons::No_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    GetButton(OfferButtons::Yes_Btn)->onClick.Add(this, [this] { OnClickConfirm(); });

    // The popup works on its own copies from here on, so what is shown, checked and sent stays the
    // same product even if the DataManager records another.
    product_ = Managers::Data().CurrentProductInfoShop;
    kind_ = Managers::Data().CurrentProductType;
    ShowProduct();
}

// Picks the catalogue table by kind, since each kind has its own model and picture. An emoticon
// that is not found, or a kind not listed here, leaves the popup's contents untouched.
void BuyProduct_Popup::ShowProduct() const {
    const ShopDataManager& catalogue = *ShopDataManager::instance;
    if (kind_ == EShopPurchase::Skin) {
        ShowSkin();
    } else if (kind_ == EShopPurchase::Emoticon) {
        const EmoticonShopModel* model = catalogue.SearchEmoticonShopModel(product_.ID);
        if (model) ShowCounted(*model, model->emoticonSprite);
    } else if (kind_ == EShopPurchase::Gold || kind_ == EShopPurchase::Battery) {
        const auto& models =
            kind_ == EShopPurchase::Gold ? catalogue.GetGoldShopItemTable() : catalogue.GetBatteryShopItemTable();
        // The ID must be in the chosen table, as at() requires.
        const CurrencyShopModel& model = models.at(product_.ID);
        ShowCounted(model, model.objectICON);
    }
}

void BuyProduct_Popup::ShowSkin() const {
    const RobotSkinShopModel* model = ShopDataManager::instance->SearchRobotSkinShopModel(product_.ID);
    if (!model) return Log::Error("Error Not find item [itemID:{0}]", product_.ID);
    Show(*model, model->skinSprite, kSkinPictureSize, model->NameInDeviceLanguage());
}

// For products sold by number. The name comes from the ID and the number from the price record;
// the model supplies only the price icon.
void BuyProduct_Popup::ShowCounted(const ShopModel& model, const std::string& picture) const {
    Show(model, picture, kPictureSize,
         fmt::format("{0} [35D0FF]{1}[-]", Zarn_Utils::GetItemNameByIDType(product_.ID), product_.count));
}

void BuyProduct_Popup::Show(const ShopModel& model, const std::string& picture, Vector2 size, std::string name) const {
    GetSprite(OfferSprites::Product_Image)->SetName(picture);
    GetSprite(OfferSprites::Product_Image)->SetSize(size);
    GetLabel(OfferLabels::ProductName_Label)->SetText(std::move(name));
    GetSprite(OfferSprites::Price_Icon)->SetName(model.priceICON);
    // This is the same price that IsThisAssetCanBeBought compares with the balance, while the icon
    // above comes from the catalogue. The two sources must agree on the currency.
    GetLabel(OfferLabels::Price_Label)->SetText(std::to_string(product_.price));
}

// Compares the balance of the currency that the price record names. An exact balance is enough:
// 300 gold buys a product at 300. An asset type not listed here counts as not affordable, so the
// purchase ends in PurchaseFail_Popup.
bool BuyProduct_Popup::IsThisAssetCanBeBought() const {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    switch (static_cast<EAssetsType>(product_.priceAssetType)) {
        case EAssetsType::Gold: return player->goldCount >= product_.price;
        case EAssetsType::Diamond: return player->diamondCount >= product_.price;
        case EAssetsType::Battery: return player->batteryCount >= product_.price;
        default: return false;
    }
}

void BuyProduct_Popup::OnClickConfirm() {
    // The offer closes before the outcome is known, so a second click cannot confirm it again.
    // SendRequest still reads product_ and kind_ afterwards, so closing must not destroy the popup
    // on the spot.
    ClosePopupUI();
    if (IsThisAssetCanBeBought()) return SendRequest();
    Managers::UI().ShowPopupUIAsync<PurchaseFail_Popup>();
}

// Skins, emoticons and gold are requested by kind and ID. Batteries use a packet of their own,
// which carries the price and count in place of the ID. Other kinds send nothing.
void BuyProduct_Popup::SendRequest() const {
    switch (kind_) {
        case EShopPurchase::Skin:
        case EShopPurchase::Emoticon:
        case EShopPurchase::Gold: PacketTransmission::SendShopPurchasePacket(kind_, product_.ID); break;
        case EShopPurchase::Battery:
            PacketTransmission::SendBatteryPurchasePacket(product_.price, product_.count);
            break;
        default: break;
    }
}

// Releasing here and not in the button handlers covers both Yes and No.
void BuyProduct_Popup::OnClose() {
    ShopScene_UI::ReleaseInput();
}

REGISTER_TYPE(PurchaseComplete_Popup, UI_Popup);

void PurchaseComplete_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, ResultButtons>();
    Bind<Label, ResultLabels>();
    GetButton(ResultButtons::Ok_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    // In spite of the popup's name, the result can be a failure; the text follows isSuccess.
    GetLabel(ResultLabels::ResultMsg_Label)->SetText(ResultText(Managers::Data().PurchaseProductResult.isSuccess));
    Zarn_SoundManager::Play("sounds/interface/purchase.ogg");
}

void PurchaseComplete_Popup::OnClose() {
    ShopScene_UI::ReleaseInput();
}

REGISTER_TYPE(PurchaseFail_Popup, UI_Popup);

// Binds no label, so the message is not set from here.
void PurchaseFail_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, ResultButtons>();
    GetButton(ResultButtons::Ok_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    Zarn_SoundManager::Play("sounds/interface/error.ogg");
}
