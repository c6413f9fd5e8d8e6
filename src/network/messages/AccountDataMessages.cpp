// The price lists, the possessions and the level table that follow a sign-in. A list is read to its end before any of
// it is kept, so a bad frame leaves the database as it was.
#include <limits>

#include "foundation/data/DBManager.h"
#include "network/Packet.h"
#include "wire/ItemIds.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// The manager must exist before one of these messages is unpacked, since the instance is
// dereferenced without a test.
DBManager& DB() {
    return *DBManager::instance;
}

class AccountDataPacket : public Packet {
protected:
    // Whether the frame says how many each product gives.
    enum class Counts { Listed, AlwaysOne };

    // Fills a separate vector first and appends it in one step, so an exception halfway through
    // the frame leaves the list alone. It adds to what is there: a list of 4 and a frame of 3 make
    // 7. The counts argument must match the message, because a wrong one shifts every later read
    // by one value per product.
    static void AppendProducts(FrameReader& frame, Counts counts, std::vector<InfoShop>& list) {
        std::vector<InfoShop> products(frame.Count());
        for (InfoShop& product : products) {
            product.ID = frame.Int();
            product.priceAssetType = static_cast<int>(ReadMember<EAssetsType>(frame));
            product.price = frame.Int(0, kMost);
            product.count = counts == Counts::Listed ? frame.Int(0, kMost) : 1;
        }
        list.insert(list.end(), products.begin(), products.end());
    }

    template <class Value>
    static void AddNew(std::map<int, Value>& map, int key, Value value) {
        // emplace leaves an existing entry as it is and reports false, so a repeated key never
        // overwrites the first value.
        if (!map.emplace(key, value).second) Reject("{} is listed already", key);
    }
};

class BatteryShopInfoPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        Log::Info("BatterShopInfoPacket Unpack");
        AppendProducts(frame, Counts::Listed, DB().batteryShopInfos);
        DB().OnLoadedBatteryShopInfo();
    }
};
REGISTER_PACKET(BatteryShopInfoPacket);

class GoldShopInfoPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        Log::Info("GoldShopInfoPacket Unpack");
        AppendProducts(frame, Counts::Listed, DB().goldShopInfos);
        DB().OnLoadedGoldShopInfo();
    }
};
REGISTER_PACKET(GoldShopInfoPacket);

class SkinShopInfoPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        Log::Info("SkinShopInfoPacket Unpack");
        AppendProducts(frame, Counts::AlwaysOne, DB().robotSkinShopInfos);
        DB().OnLoadedRobotSkinShopInfo();
    }
};
REGISTER_PACKET(SkinShopInfoPacket);

class EmoticonShopInfoPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        Log::Info("EmoticonShopInfoPacket Unpack");
        AppendProducts(frame, Counts::AlwaysOne, DB().emoticonShopInfos);
        for (const InfoShop& product : DB().emoticonShopInfos) Log::Info("ID : {}", product.ID);
        DB().OnLoadedEmoticonShopInfo();
    }
};
REGISTER_PACKET(EmoticonShopInfoPacket);

// The frame decorations. The start-up does not wait for them.
class EdgeShopInfoPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        AppendProducts(frame, Counts::AlwaysOne, DB().frameDecorationShopInfos);
    }
};
REGISTER_PACKET(EdgeShopInfoPacket);

// The flags come without IDs, so their order alone says which skin each belongs to: robot by robot
// as in kFirstSkins, and by rising ID within a robot. If a robot's first skin were 100 and each
// had 3, its flags would be for 100, 101 and 102.
class UserSkinOwnPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        Log::Info("UserSkinOwnPacket Unpack");
        // The value is not used, but it has to be read to reach the first flag.
        frame.Int();
        std::map<int, bool> owned = DB().userSkinCondition;
        for (const int first : ItemId::kFirstSkins) {
            for (int id = first; id < first + ItemId::kSkinsPerRobot; ++id) AddNew(owned, id, frame.Bool());
        }
        // Replaces the map only after every flag has been read; until then the changes are in the
        // copy.
        DB().userSkinCondition = std::move(owned);
        DB().OnLoadedUserSkinCondition();
    }
};
REGISTER_PACKET(UserSkinOwnPacket);

class EmoticonOwnPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        Log::Info("EmoticonOwnPacket Unpack");
        std::map<int, bool> owned = DB().userEmoticonCondition;
        for (int left = frame.Count(); left > 0; --left) {
            // Read in a statement of its own, because C++ does not fix the order in which function
            // arguments are evaluated and the ID comes before its flag.
            const int id = frame.Int();
            AddNew(owned, id, frame.Bool());
        }
        DB().userEmoticonCondition = std::move(owned);
        DB().OnLoadedUserEmoticonCondition();
    }
};
REGISTER_PACKET(EmoticonOwnPacket);

class LevelInfoPacket : public AccountDataPacket {
    void UnPack(FrameReader& frame) override {
        // Starts from the levels already held, so AddNew also objects to a level that an earlier
        // frame has stored.
        std::map<int, int> levels = DB().infoLevelDict;
        for (int left = frame.Count(); left > 0; --left) {
            const int level = frame.Int();
            const int needExp = frame.Int(0, kMost);
            Log::Info("level : {0}, Need EXP : {1}", level, needExp);
            AddNew(levels, level, needExp);
        }
        DB().infoLevelDict = std::move(levels);
        DB().OnLoadedInfoLevel();
    }
};
REGISTER_PACKET(LevelInfoPacket);

// The client has no use for what these two carry.
class LevelUpPacket : public IgnoredPacket {};
REGISTER_PACKET(LevelUpPacket);

class DailyRewardPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { Log::Info("DailyRewardPacket Unpack"); }
};
REGISTER_PACKET(DailyRewardPacket);

}  // namespace
