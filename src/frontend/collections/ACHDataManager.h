// The achievements as they are shown: the data table's rows, joined with the server's conditions.
#pragma once

#include <string>

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "foundation/data/DataTables.h"
#include "foundation/util/OrderedMap.h"

enum class ACHType { Daily, Permanent };

struct ACHModel : AchievementRecord {
    Define::ACHReward rewardInfo;
    int conditionType = 0;
    // The progress count at which the reward can be claimed.
    int conditionCount = 0;

    std::string ToString() const;
};

class ACHDataManager : public Component {
public:
    // By ID, in the table's order.
    using Models = OrderedMap<int, ACHModel>;

    static inline Ref<ACHDataManager> instance;
    static constexpr const char* DAILY = "Daily";
    static constexpr const char* PERMANENT = "Normal";

    ACHTable ACHData;
    Models dailyAchievementTable, permanentAchievementTable;

    // Null for a value that is no type.
    const Models* GetACHTable(ACHType type) const;

private:
    void OnStart() override;
};
