// The messages about balances, the battery recharge, purchases, ads and benefits.
#include "foundation/data/DBManager.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "frontend/lobby/LobbyScene_AssetUI.h"
#include "network/Packet.h"
#include "shop/BatteryCharge.h"
#include "shop/BenefitPopups.h"
#include "shop/PurchasePopups.h"
#include "shop/ShopScene.h"
#include "shop/ShopScene_UI.h"
#include "shop/ads/AdCharge.h"
#include "wire/ItemIds.h"

namespace {

// An impossible date counts as none. Dropping the frame would leave the recharge waiting for its answer.
DateTime ReadStartTime(FrameReader& frame) {
    // Braces evaluate from left to right, so the six reads follow the frame from year to second.
    // As arguments in parentheses they could be read in another order.
    const DateTime time{frame.Int(), frame.Int(), frame.Int(), frame.Int(), frame.Int(), frame.Int()};
    Log::Info("Year : {}, month : {}, day : {}, hour : {}, minute : {}, second : {}", time.year, time.month, time.day,
              time.hour, time.minute, time.second);
    // Callers get the default DateTime in place of an impossible date and need no check for a
    // failed read.
    return time.IsValid() ? time : DateTime{};
}

// Takes the new balance, not a change. The stored count and the text on screen are set together
// here so that they agree.
void SetGold(int count) {
    Zarn_PlayerData::instance->goldCount = count;
    Zarn_PlayerData::RenewGoldText(count);
}

void SetBatteries(int count) {
    Zarn_PlayerData::instance->batteryCount = count;
    Zarn_PlayerData::RenewBatteryText(count);
}

void AnnouncePurchase(EShopPurchase kind) {
    // The result is stored before the popup is requested, so it is there however soon the popup
    // opens.
    Managers::Data().SetPurchaseProductResult(kind, true);
    Managers::UI().ShowPopupUIAsync<PurchaseComplete_Popup>();
}

class BatteryTimeRequestPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("BatteryTimeRequestPacket Unpack");
        // Reads the time for its log line alone; the result is dropped. BatteryTimeResponsePacket
        // is the one that stores it.
        ReadStartTime(frame);
    }
};
REGISTER_PACKET(BatteryTimeRequestPacket);

class BatteryTimeResponsePacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("BatteryTimeResponsePacket Unpack");
        // Stored before the charger is told, and stored even when there is no charger. The charger
        // is told after an impossible date as well, with the default time in its place.
        Zarn_PlayerData::instance->lastDateTime = ReadStartTime(frame);
        if (const Ref<BatteryCharge> charger = BatteryCharge::Instance()) charger->OnLoadedLastTimerStartTime();
    }
};
REGISTER_PACKET(BatteryTimeResponsePacket);

class BatteryTimeRegisterPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override {}
};
REGISTER_PACKET(BatteryTimeRegisterPacket);

class GoldPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        const int gold = frame.Int();
        Log::Info("GoldPacket Unpack");
        Log::Info("현재 DB 골드 값 : {}", gold);
        // The message carries the whole balance, so it replaces the local count and corrects any
        // difference.
        SetGold(gold);
    }
};
REGISTER_PACKET(GoldPacket);

class DiamondPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        const int diamonds = frame.Int();
        Log::Info("DiamondPacket Unpack");
        Log::Info("현재 DB 다이아 값 : {}", diamonds);
        Zarn_PlayerData::instance->diamondCount = diamonds;
        Zarn_PlayerData::RenewDiamondText(diamonds);
    }
};
REGISTER_PACKET(DiamondPacket);

class BatteryPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        const int batteries = frame.Int();
        Log::Info("BatteryPacket Unpack");
        Log::Info("현재 DB 배터리 값 : {}", batteries);
        SetBatteries(batteries);
        // No errors: the two are never there together.
        if (!Scenes::FindFirst<LobbyScene_AssetUI>(Inactive::Include)) Log::Info("Not Find asset UI");
        if (!ShopScene_UI::Current()) Log::Info("Not Find ShopScene UI");
    }
};
REGISTER_PACKET(BatteryPacket);

class ShopPurchasePacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("ShopPurchasePacket Unpack");
        // Both values are read before anything is announced, so a frame that fails here opens no
        // popup. The balances are not touched by this message.
        const auto itemType = frame.Enum<EShopPurchase>();
        const int itemID = frame.Int();
        AnnouncePurchase(itemType);
        ShopScene::RenewShopItemState(itemType, itemID);
    }
};
REGISTER_PACKET(ShopPurchasePacket);

class BatteryPurchasePacket : public Packet {
    void UnPack(FrameReader& frame) override {
        // Unlike GoldPacket and BatteryPacket, this message carries changes. With 500 gold and 3
        // batteries, a frame of 120 and 5 leaves 380 gold and 8 batteries. The values are held in
        // 64 bits so that the sums cannot overflow before they are cast back to int.
        const std::int64_t goldSpent = frame.Int();
        const std::int64_t batteriesBought = frame.Int();
        SetGold(static_cast<int>(Zarn_PlayerData::instance->goldCount - goldSpent));
        SetBatteries(static_cast<int>(Zarn_PlayerData::instance->batteryCount + batteriesBought));
        AnnouncePurchase(EShopPurchase::Battery);
    }
};
REGISTER_PACKET(BatteryPurchasePacket);

class AdsCheckPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("AdsCheckPacket Unpack");
        // The seconds come before the number of ads left, so this read has to stay ahead of the
        // next.
        const int remainSecond = frame.Int();
        Zarn_PlayerData::instance->remainAdCnt = frame.Int();
        AdCharge::instance->SetTimer(remainSecond);
    }
};
REGISTER_PACKET(AdsCheckPacket);

// The battery itself comes in a BatteryPacket.
class AdsWatchPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        const auto result = frame.Enum<StateAdsWatch>();
        const int remainSecond = frame.Int();
        const int remainAdCount = frame.Int();
        Log::Info("AdsWatchPacket Unpack: {}, {} s, {} left", EnumName(result), remainSecond, remainAdCount);
        // The whole frame is read and logged first; any result but Success then leaves the count
        // and the timer as they were.
        if (result != StateAdsWatch::Success) return;
        Zarn_PlayerData::instance->remainAdCnt = remainAdCount;
        // With no ads left there is no next one to wait for, so the timer is not set.
        if (remainAdCount > 0) AdCharge::instance->SetTimer(remainSecond);
    }
};
REGISTER_PACKET(AdsWatchPacket);

// Whether the account owns the battery package; no other can be owned.
class PowerOwnPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("PowerOwnPacket Unpack");
        const bool isPurchased = frame.Bool();
        const Ref<DBManager> db = DBManager::instance;
        // Gives every package ID in the range a default entry. The battery package is in that
        // range too, so its real value must be set after the loop, or it would be wiped.
        for (int id = ItemId::kBatteryPackage; id <= ItemId::kLastPackage; ++id) db->userPackageCondition[id] = {};
        db->userPackageCondition[ItemId::kBatteryPackage] = {isPurchased};
        db->OnLoadedUserPackageCondition();
    }
};
REGISTER_PACKET(PowerOwnPacket);

class UserBenefitPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("UserBenefitPacket Unpack");
        // The flag is read and dropped; UserGetBenefitPacket is the message whose flag is kept.
        frame.Bool();
    }
};
REGISTER_PACKET(UserBenefitPacket);

class ResultBenefitPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        const auto benefitType = frame.Enum<EBenefitType>();
        const int result = frame.Int();
        Log::Info("ResultBenefitPacket Unpack: {}", result);
        Zarn_PlayerData::instance->OnGetBenefit(ItemId::kBatteryPackage);
        // As with a purchase, the type and result are stored before the popup that follows is
        // requested.
        Managers::Data().SetBenefitInfo(benefitType, result);
        Managers::UI().ShowPopupUIAsync<GetBenefit_Popup>();
    }
};
REGISTER_PACKET(ResultBenefitPacket);

class UserGetBenefitPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        const bool received = frame.Bool();
        Log::Info("UserGetBenefitPacket Unpack: {}", received);
        // The flag has to be in the map before OnLoadedUserBenefitCondition reports it as loaded.
        DBManager::instance->userBenefitCondition[ItemId::kBatteryPackage] = received;
        DBManager::instance->OnLoadedUserBenefitCondition();
    }
};
REGISTER_PACKET(UserGetBenefitPacket);

}  // namespace
