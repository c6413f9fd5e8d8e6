// STUB (as is content/templates/UI/Popup/MatchingScreen_Popup.json)
#pragma once

#include "foundation/ui/UIBase.h"

class MatchingScreen_Popup : public UI_Popup {};
