// STUB
#pragma once

#include "foundation/util/SingleInstance.h"

namespace Zarn::Shop {

class ShopDataManager : public SceneSingleton<ShopDataManager> {
public:
    void Init() {}
};

}  // namespace Zarn::Shop
